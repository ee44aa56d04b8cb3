/*
 * Integrates the unmapped speed over each fixed step, derives the actual and normalized speeds
 * from it and writes the actual one as forward velocity, before the move step uses it.
 */
#include "player/movement/player_velocity_forward_step.hpp"

#include "player/model/configs/player_movement_config.hpp"
#include "player/movement/player_commands_step.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerVelocityForwardStep::RunOrder() {
    return {{common::EcsRunBefore::Of<PlayerMoveStep>()}, {common::EcsRunAfter::Of<PlayerCommandsStep>()}};
}

void PlayerVelocityForwardStep::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.DeltaFixed;
    for (const plat::ecs::Entity e : _players) {
        Velocity& velocity = _velocities->get(e);
        if (_dying->has(e)) {
            velocity.Forward = 0.0f;
            continue;
        }
        Speed& speed = _speeds->get(e);
        // Growth accumulates in Unmapped alone; the curve's output is never fed back, so the
        // remapping does not compound from step to step.
        speed.Unmapped += dt * _config.SpeedAcceleation();
        speed.Actual = _config.RemapVelocityOnCurve(speed.Unmapped);
        speed.Normalized = _config.NormalizedSpeed(speed.Actual);
        velocity.Forward = speed.Actual;
    }
}

}  // namespace zarn::tubeway2
