#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/physics/query_options.hpp"
#include "player/model/guard/guard_follow_component.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace plat {
class Animator;
class Camera;
}  // namespace plat

namespace zarn::tubeway2 {

class GuardFollowConfig;

// Keeps the guard behind the player: shown for a moment when the run starts, stepping in along
// the authored curve while the player stumbles or dies and out again when the player recovers,
// parked out of sight otherwise, and closing in to catch a dead player. Its animator mirrors
// the player's jumps and lane changes. The guard stands on the bottom edge of the main camera's
// view; without a main camera it keeps its height (one warning says so).
class GuardFollowSystem final : public common::EcsSystem<GuardFollowSystem>,
                                public plat::ecs::IInit,
                                public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "GuardFollowSystem";

    static constexpr float GuardYHeight = 2.45f;
    static constexpr float RaycastDistance = 2.75f;
    static constexpr float GuardDefaultDepth = 5.0f;
    // Where a guard out of sight waits.
    static constexpr plat::Vec3 ParkedPosition{0.0f, 0.0f, -10.0f};

    GuardFollowSystem(const GuardFollowConfig& config, common::Log log);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    struct PlayerFlags {
        bool Rewind = false;
        bool Stumble = false;
        bool Dead = false;
        bool Reviving = false;
    };

    // Whether the guard is in sight (and so follows this frame).
    bool UpdateVisibility(GuardFollowComponent& follow, plat::Transform& rig, plat::Transform& root,
                          const PlayerFlags& flags, float dt) const;
    plat::Vec3 Chase(GuardFollowComponent& follow, plat::Transform& root, const plat::Vec3& player,
                     const plat::Camera* camera, float dt) const;
    plat::Vec3 Catch(plat::Transform& root, const plat::Transform& rig, const plat::Vec3& player,
                     const plat::Camera* camera, float dt) const;
    bool IsGrounded(const plat::Transform& root, const plat::Animator* animator) const;
    void UpdateAnimator(plat::Animator* animator, GuardFollowComponent& follow, const plat::Transform& root,
                        const plat::Vec3& velocity, bool grounded, const PlayerAnimationValuesComponent& values,
                        bool dead, float dt);
    const plat::Camera* MainCamera();

    const GuardFollowConfig& _config;
    common::Log _log;
    float _softYvelocity = 0.0f;
    plat::LayerMask _allButCharacter = plat::kAllLayers;
    bool _warnedNoCamera = false;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerAnimationValuesComponent, PlayerBoardRideComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<GuardReferencesComponent, GuardFollowComponent>> _guards{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CameraComponent>> _cameras{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _values{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _boardRide{this};
    plat::ecs::InjectPool<GuardReferencesComponent> _references{this};
    plat::ecs::InjectPool<GuardFollowComponent> _follow{this};
    plat::ecs::InjectPool<CameraComponent> _cameraPool{this};
    plat::ecs::InjectData<MovementHelper> _movementHelper{this};
};

}  // namespace zarn::tubeway2
