#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/speed.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

class PlayerMovementConfig;

// The forward speed law: the unmapped speed grows linearly with simulated time and is remapped
// through the speed curve. A dying player stops; its speed is kept for the revive.
class PlayerVelocityForwardStep final : public common::EcsSystem<PlayerVelocityForwardStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerVelocityForwardStep";
    static common::EcsSystemOrdering RunOrder();

    explicit PlayerVelocityForwardStep(const PlayerMovementConfig& config) : _config(config) {}

    void run(plat::ecs::Systems& systems) override;

private:
    const PlayerMovementConfig& _config;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Speed, Velocity>> _players{this};
    plat::ecs::InjectPool<Speed> _speeds{this};
    plat::ecs::InjectPool<Velocity> _velocities{this};
    plat::ecs::InjectPool<Dying> _dying{this};
};

}  // namespace zarn::tubeway2
