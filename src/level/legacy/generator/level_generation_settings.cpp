/*
 * Registers the fields of the legacy generator's settings under their names, so that the type
 * registry knows them; the values themselves are read through the class's getters.
 */
#include "level/legacy/generator/level_generation_settings.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

// A field added to the class needs its own entry here to be registered.
void LevelGenerationSettings::reflect(plat::TypeBuilder<LevelGenerationSettings>& t) {
    t.field("_buildDistance", &LevelGenerationSettings::_buildDistance)
        .field("_selectionSpawnDistance", &LevelGenerationSettings::_selectionSpawnDistance)
        .field("_cleanupDistance", &LevelGenerationSettings::_cleanupDistance)
        .field("_spawnDistanceTag", &LevelGenerationSettings::_spawnDistanceTag)
        .field("_selectionDistanceTag", &LevelGenerationSettings::_selectionDistanceTag)
        .field("_spawnChunkCountTag", &LevelGenerationSettings::_spawnChunkCountTag)
        .field("_initialBuildTimeInMs", &LevelGenerationSettings::_initialBuildTimeInMs);
}

}  // namespace zarn::runner
