#pragma once

#include <string_view>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/game_component.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/guard/guard_follow_component.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace zarn::tubeway2 {

class GuardFollowConfig;

// Places the player and the guard for the catch at the end of a run: on an end-run position
// event the guard stops following, and the guard's rig and the player's model move to one spot
// at a fixed screen height in front of the main camera, tilted forward, on the end-of-run
// layers. A revive undoes all of it. Without a main camera the placement is skipped (one
// warning says so).
class PlayerGuardRevivePositionSystem final : public common::EcsSystem<PlayerGuardRevivePositionSystem>,
                                              public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerGuardRevivePositionSystem";

    // Euler angles, degrees, of the guard's rig and the player's model at the end of a run.
    static constexpr plat::Vec3 Rotation{16.0f, 0.0f, 0.0f};
    // Of the player's skinned meshes at the end of a run, and of everything after a revive.
    static constexpr int CharacterLayer = 6;
    static constexpr int DefaultLayer = 0;
    // In front of the camera, where player and guard stand at the end.
    static constexpr float EndDepth = 5.0f;

    PlayerGuardRevivePositionSystem(const GuardFollowConfig& config, common::Log log);

    void run(plat::ecs::Systems& systems) override;

private:
    void EndGame();
    void Revived();
    void Place(const plat::Camera& camera, PlayerReferencesComponent& player, GuardReferencesComponent& guard,
               GuardFollowComponent& follow) const;

    const GuardFollowConfig& _config;
    common::Log _log;
    bool _warnedNoCamera = false;

    plat::ecs::InjectFilter<plat::ecs::Inc<GameComponent, common::event::EventComponent<EndRunPositionEvent>>> _games{
        this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent, Reviving>> _reviving{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<GuardReferencesComponent, GuardFollowComponent>> _guards{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CameraComponent>> _cameras{this};
    plat::ecs::InjectPool<common::event::EventComponent<EndRunPositionEvent>> _endRunPositions{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _playerReferences{this};
    plat::ecs::InjectPool<GuardReferencesComponent> _guardReferences{this};
    plat::ecs::InjectPool<GuardFollowComponent> _follow{this};
    plat::ecs::InjectPool<CameraComponent> _cameraPool{this};
};

}  // namespace zarn::tubeway2
