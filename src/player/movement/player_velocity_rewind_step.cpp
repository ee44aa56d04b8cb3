/*
 * Overwrites the whole velocity of rewinding players, so it has to run after the vertical,
 * horizontal and forward steps, whose writes would otherwise replace its own.
 */
#include "player/movement/player_velocity_rewind_step.hpp"

#include <glm/geometric.hpp>

#include "player/movement/player_move_step.hpp"
#include "player/movement/player_velocity_forward_step.hpp"
#include "player/movement/player_velocity_horizontal_step.hpp"
#include "player/movement/player_velocity_vertical_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerVelocityRewindStep::RunOrder() {
    return {
        {common::EcsRunBefore::Of<PlayerMoveStep>()},
        {common::EcsRunAfter::Of<PlayerVelocityVerticalStep>(), common::EcsRunAfter::Of<PlayerVelocityHorizontalStep>(),
         common::EcsRunAfter::Of<PlayerVelocityForwardStep>()}};
}

void PlayerVelocityRewindStep::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        const Rewinding& rewinding = _rewinding->get(e);
        const plat::Vec3 toDestination = rewinding.Destination - _positions->get(e).ToVector();
        const float distance = glm::length(toDestination);
        // Dividing by the distance leaves a vector of length Speed: an offset of (3, 0, 4) at
        // Speed 10 gives (6, 0, 8). The threshold also keeps a zero distance out of the division.
        _velocities->get(e) =
            distance <= 0.1f ? Velocity{} : Velocity::From(rewinding.Speed * toDestination / distance);
    }
}

}  // namespace zarn::tubeway2
