/*
 * Declares a system that works only at the two ends of a state and does nothing per frame. It
 * walks the same player filter both times, so a player entity must already exist with its
 * references at init, and one that appears later gets nothing from here. PlayerMoveStep filters on
 * Velocity and Position, so it passes over a player until those have been added.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/speed.hpp"
#include "player/model/movement/states/stumbling.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

// Gives the player its kinematic components when the Run state starts, at rest in the lane its
// object stands in, and takes them away when the state ends.
class PlayerMovementInitializationSystem final : public common::EcsSystem<PlayerMovementInitializationSystem>,
                                                 public plat::ecs::IInit,
                                                 public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerMovementInitializationSystem";

    // Only the address of config is kept; it must stay valid until init has run.
    explicit PlayerMovementInitializationSystem(const PlayerMovementConfig& config) : _config(&config) {}

    void init(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    // Names none of the components that init adds or destroy removes, so the loops do not change
    // the set they are iterating.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectPool<Position> _position{this};
    plat::ecs::InjectPool<Velocity> _velocity{this};
    plat::ecs::InjectPool<Speed> _speed{this};
    plat::ecs::InjectPool<PlayerLaneComponent> _lane{this};
    plat::ecs::InjectPool<Stumbling> _stumbling{this};
    const PlayerMovementConfig* _config;
};

}  // namespace zarn::tubeway2
