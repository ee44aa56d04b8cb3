#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_packed_entity_mapping.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/base/math_types.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"

namespace zarn::tubeway2 {

// After the movement of the frame: adds the player's forward movement to the run's distance and
// publishes any movement as a PositionChangedEvent. The first frame after the state starts
// (or after the player entity is made anew) has nothing to compare with.
class PlayerMovementPositionChangedSystem final : public common::EcsSystem<PlayerMovementPositionChangedSystem>,
                                                  public plat::ecs::IInit,
                                                  public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerMovementPositionChangedSystem";

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position>> _players{this};
    plat::ecs::InjectPool<Position> _position{this};
    common::EcsPackedEntityMapping<plat::Vec3> _previous;
};

}  // namespace zarn::tubeway2
