/*
 * Registers the one authored field; spawning and despawning are inherited unchanged from the base
 * node.
 */
#include "level/content/random_child_spawn_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void RandomChildSpawnData::reflect(plat::TypeBuilder<RandomChildSpawnData>& t) {
    t.field("_forceSpawnIndex", &RandomChildSpawnData::_forceSpawnIndex);
}

}  // namespace zarn::tubeway2
