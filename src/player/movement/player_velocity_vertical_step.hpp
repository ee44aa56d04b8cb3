#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/curving.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

class PlayerMovementConfig;

// Gravity, and the lift of a fixed-jump arc: while the arc rises the player is raised exactly
// onto it; once it descends gravity alone brings the player down.
class PlayerVelocityVerticalStep final : public common::EcsSystem<PlayerVelocityVerticalStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerVelocityVerticalStep";
    static common::EcsSystemOrdering RunOrder();

    explicit PlayerVelocityVerticalStep(const PlayerMovementConfig& config) : _config(config) {}

    void run(plat::ecs::Systems& systems) override;

private:
    const PlayerMovementConfig& _config;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Velocity, Position>> _players{this};
    plat::ecs::InjectPool<Velocity> _velocities{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<Dying> _dying{this};
    plat::ecs::InjectPool<Curving> _curving{this};
};

}  // namespace zarn::tubeway2
