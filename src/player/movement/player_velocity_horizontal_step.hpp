#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/velocity.hpp"

namespace zarn::tubeway2 {

class PlayerMovementConfig;

// The lateral velocity of a lane change: proportional to the forward speed, so crossing a
// lane always takes the same forward distance. Close to the target the last step lands on
// the lane's centre and ends the change.
class PlayerVelocityHorizontalStep final : public common::EcsSystem<PlayerVelocityHorizontalStep>,
                                           public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerVelocityHorizontalStep";
    static common::EcsSystemOrdering RunOrder();

    explicit PlayerVelocityHorizontalStep(const PlayerMovementConfig& config) : _config(config) {}

    void run(plat::ecs::Systems& systems) override;

    // The lateral speed that crosses one lane over laneChangeDistance forward.
    static float VelocityX(Lanes::Direction direction, float velocityZ, float laneChangeDistance);

private:
    const PlayerMovementConfig& _config;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position, Velocity, PlayerLaneComponent>> _players{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<Velocity> _velocities{this};
    plat::ecs::InjectPool<PlayerLaneComponent> _lanes{this};
};

}  // namespace zarn::tubeway2
