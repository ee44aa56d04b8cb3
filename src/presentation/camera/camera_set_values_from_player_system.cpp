/*
 * Copies IsGrounded into the same entity's camera target for the first match only; with no match
 * nothing is written.
 */
#include "presentation/camera/camera_set_values_from_player_system.hpp"

namespace zarn::tubeway2 {

void CameraSetValuesFromPlayerSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        _targets->get(e).Grounded = _characters->get(e).IsGrounded;
        return;
    }
}

}  // namespace zarn::tubeway2
