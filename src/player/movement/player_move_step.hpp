#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/rolling.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

class PlayerMovementConfig;

// Moves the character controller by this step's velocity (collide and slide; its contacts go
// to the runner collider) and takes the new position and ground contact from it. A rolling
// player gets the low controller.
class PlayerMoveStep final : public common::EcsSystem<PlayerMoveStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerMoveStep";

    explicit PlayerMoveStep(const PlayerMovementConfig& config) : _config(config) {}

    void run(plat::ecs::Systems& systems) override;

private:
    const PlayerMovementConfig& _config;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Velocity, Position, Character>> _players{this};
    plat::ecs::InjectPool<Velocity> _velocities{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<Character> _characters{this};
    plat::ecs::InjectPool<Rolling> _rolling{this};
};

}  // namespace zarn::tubeway2
