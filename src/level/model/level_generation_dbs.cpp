/*
 * Empties the per-run tables, destroying the looped lists they own, so references to those lists
 * must not be kept across it.
 */
#include "level/model/level_generation_dbs.hpp"

namespace zarn::tubeway2 {

void LevelGenerationDBs::Clear() {
    SelectorDB.clear();
    RandomLaneDB.clear();
    ChunksDB.clear();
    SectionDB.clear();
    SectionChunkSpawnCountDB.clear();
    SectionSpawnCountDB.clear();
    EnvironmentSubdistrictDB.clear();
    EnvironmentChunksDB.clear();
    PickupSpawnedDistanceDB.clear();
    SpawnedCounts.clear();
}

}  // namespace zarn::tubeway2
