/*
 * Deletes the whole entity, not just its component, for each filter match.
 */
#include "level/affectors/cleanup_affector_system.hpp"

namespace zarn::tubeway2 {

void CleanupAffectorSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _pieces) _world->del_entity(e);
}

}  // namespace zarn::tubeway2
