#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/affectors/relative_graphics_collider_position_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"

namespace zarn::tubeway2 {

// Moves the graphics of every relative-graphics piece that is not cancelled by
// (InitialWorldPositionZ - player z) x Speed along its axis from its reference position.
class RelativeGraphicsColliderPositionUpdateSystem final
    : public common::EcsSystem<RelativeGraphicsColliderPositionUpdateSystem>,
      public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "RelativeGraphicsColliderPositionUpdateSystem";

    void run(plat::ecs::Systems& systems) override;

    // The player's position as last seen for Player, else the origin.
    plat::Vec3 GetPosition(RelativeGraphicsColliderPositionTransformType transformType) const;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RelativeGraphicsColliderPositionComponent>> _pieces{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<RelativeGraphicsColliderPositionComponent> _components{this};
    plat::Vec3 _playerPosition{0.0f};
};

}  // namespace zarn::tubeway2
