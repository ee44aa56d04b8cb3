/*
 * Adds gravity to the vertical velocity each fixed step, then, for a player with a Curving
 * component, replaces it with the lift that reaches the arc, if that lift is upward.
 */
#include "player/movement/player_velocity_vertical_step.hpp"

#include "platform/base/math.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/jump_utils.hpp"
#include "player/movement/player_commands_step.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerVelocityVerticalStep::RunOrder() {
    return {{common::EcsRunBefore::Of<PlayerMoveStep>()}, {common::EcsRunAfter::Of<PlayerCommandsStep>()}};
}

void PlayerVelocityVerticalStep::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.DeltaFixed;
    for (const plat::ecs::Entity e : _players) {
        Velocity& velocity = _velocities->get(e);
        velocity.Vertical = _dying->has(e) ? 0.0f : velocity.Vertical + dt * _config.Gravity();

        Curving* curving = _curving->try_get(e);
        if (!curving) continue;
        const Position& position = _positions->get(e);
        // The arc is sampled where the forward velocity will take the player in this step, not
        // where the player stands now.
        const float nextZ = position.Z + velocity.Forward * dt;
        const float length = curving->EndZReal - curving->StartZ;
        // An arc of no length has no progress (rather than 0 / 0).
        curving->Progress = length != 0.0f ? plat::clamp01(curving->EndZReal - nextZ) / length : 0.0f;
        if (nextZ < curving->EndZReal) {
            // EndZ shapes the arc, while EndZReal decides how far along it the lift applies.
            const float target =
                curving->StartY +
                JumpCurve::GetHeightAtPoint(nextZ - curving->StartZ, curving->EndZ - curving->StartZ, curving->Height);
            const float lift = (target - position.Y) / dt;
            // A target 0.1 above the player at dt 0.02 gives a lift of 5. With the target level or
            // below, the gravity result stands.
            if (lift > 0.0f) velocity.Vertical = lift;
        }
    }
}

}  // namespace zarn::tubeway2
