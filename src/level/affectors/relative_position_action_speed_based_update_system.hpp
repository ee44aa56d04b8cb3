#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/affectors/relative_position_action_speed_based_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/speed.hpp"

namespace zarn::tubeway2 {

// Fires each speed-based trigger once the player is closer to it than its speed-dependent
// distance; the entity goes with it unless told to stay.
class RelativePositionActionSpeedBasedUpdateSystem final
    : public common::EcsSystem<RelativePositionActionSpeedBasedUpdateSystem>,
      public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "RelativePositionActionSpeedBasedUpdateSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position, Speed>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RelativePositionActionSpeedBasedComponent>> _triggers{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<Speed> _speeds{this};
    plat::ecs::InjectPool<RelativePositionActionSpeedBasedComponent> _components{this};
};

}  // namespace zarn::tubeway2
