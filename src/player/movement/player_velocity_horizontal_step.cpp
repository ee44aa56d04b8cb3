/*
 * Refreshes the lane state from the player's X each fixed step, then holds still, crosses at a
 * rate tied to the forward speed, or covers the rest in one step.
 */
#include "player/movement/player_velocity_horizontal_step.hpp"

#include "player/model/configs/player_movement_config.hpp"
#include "player/movement/player_commands_step.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerVelocityHorizontalStep::RunOrder() {
    return {{common::EcsRunBefore::Of<PlayerMoveStep>()}, {common::EcsRunAfter::Of<PlayerCommandsStep>()}};
}

float PlayerVelocityHorizontalStep::VelocityX(Lanes::Direction direction, float velocityZ, float laneChangeDistance) {
    // For direction 1, velocityZ 10 and laneChangeDistance 5 this gives 2 * Width per second: the
    // lane is crossed in 0.5 s, in which the player advances 5.
    return static_cast<float>(direction) * velocityZ / laneChangeDistance * Lanes::Width;
}

void PlayerVelocityHorizontalStep::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.DeltaFixed;
    for (const plat::ecs::Entity e : _players) {
        PlayerLaneComponent& lane = _lanes->get(e);
        Velocity& velocity = _velocities->get(e);
        lane.Update(_positions->get(e).X);
        if (!lane.IsMoving) {
            velocity.Horizontal = 0.0f;
        } else if (lane.Progress > _config.LaneThresholdSnap()) {
            // Dividing by dt makes one step cover what is left: 0.1 at dt 0.02 gives 5. Read
            // Distance and Direction before the next line replaces the component.
            velocity.Horizontal = lane.Distance * static_cast<float>(lane.Direction) / dt;
            lane = PlayerLaneComponent::Unmoving(lane.Target);
        } else {
            const float distance = lane.IsForced ? _config.LaneChangeReturnDistance() : _config.LaneChangeDistance();
            velocity.Horizontal = VelocityX(lane.Direction, velocity.Forward, distance);
        }
    }
}

}  // namespace zarn::tubeway2
