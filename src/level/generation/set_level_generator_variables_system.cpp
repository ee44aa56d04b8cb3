/*
 * Writes the player's local z into every level's CurrentZ; a player without a live transform is
 * skipped, which leaves the previous value standing.
 */
#include "level/generation/set_level_generator_variables_system.hpp"

namespace zarn::tubeway2 {

void SetLevelGeneratorVariablesSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        const plat::Transform* transform = _references->get(player).Transform.try_get();
        if (!transform) continue;
        for (const plat::ecs::Entity e : _levels) _levelComponents->get(e).CurrentZ = transform->local_position().z;
    }
}

}  // namespace zarn::tubeway2
