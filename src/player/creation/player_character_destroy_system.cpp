/*
 * Deletes every entity that holds player references in one pass at init; with none, nothing
 * happens.
 */
#include "player/creation/player_character_destroy_system.hpp"

namespace zarn::tubeway2 {

void PlayerCharacterDestroySystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = _players->world();
    for (const plat::ecs::Entity e : _players) world.del_entity(e);
}

}  // namespace zarn::tubeway2
