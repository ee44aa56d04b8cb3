/*
 * Deletes each entity that has a GuardReferencesComponent; without a guard the loop does nothing.
 */
#include "player/guard/guard_character_destroy_system.hpp"

namespace zarn::tubeway2 {

void GuardCharacterDestroySystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = _guards->world();
    for (const plat::ecs::Entity e : _guards) world.del_entity(e);
}

}  // namespace zarn::tubeway2
