#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

// While rewinding, replaces the other steps' velocity with a straight move to the checkpoint;
// within 0.1 of it the player waits there.
class PlayerVelocityRewindStep final : public common::EcsSystem<PlayerVelocityRewindStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerVelocityRewindStep";
    static common::EcsSystemOrdering RunOrder();

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Velocity, Position, Rewinding>> _players{this};
    plat::ecs::InjectPool<Velocity> _velocities{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<Rewinding> _rewinding{this};
};

}  // namespace zarn::tubeway2
