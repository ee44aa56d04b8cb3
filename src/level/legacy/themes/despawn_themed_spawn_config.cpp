/*
 * Searches the authored tag list from front to back, so an empty list ignores no tag; reflect
 * registers that list under its field name.
 */
#include "level/legacy/themes/despawn_themed_spawn_config.hpp"

#include <algorithm>

#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

bool DespawnThemedSpawnConfig::Ignores(const gamecore::DataTag_Old& tag) const {
    return std::find(ThemedSpawnsToIgnore.begin(), ThemedSpawnsToIgnore.end(), tag) != ThemedSpawnsToIgnore.end();
}

void DespawnThemedSpawnConfig::reflect(plat::TypeBuilder<DespawnThemedSpawnConfig>& t) {
    t.field("ThemedSpawnsToIgnore", &DespawnThemedSpawnConfig::ThemedSpawnsToIgnore);
}

}  // namespace zarn::runner
