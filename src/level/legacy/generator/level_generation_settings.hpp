#pragma once

#include <cstdint>

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// How far a legacy generator looks ahead and behind, where it keeps its track lengths, and the
// time budget of its initial build.
class LevelGenerationSettings : public plat::Asset {
public:
    float _buildDistance = 1000.0f;
    float _selectionSpawnDistance = 1000.0f;
    float _cleanupDistance = 1000.0f;
    gamecore::DataTag_Old _spawnDistanceTag;
    gamecore::DataTag_Old _selectionDistanceTag;
    gamecore::DataTag_Old _spawnChunkCountTag;
    std::int32_t _initialBuildTimeInMs = 1000;

    float BuildDistance() const { return _buildDistance; }
    float SelectionSpawnDistance() const { return _selectionSpawnDistance; }
    float CleanupDistance() const { return _cleanupDistance; }
    const gamecore::DataTag_Old& SpawnDistanceTag() const { return _spawnDistanceTag; }
    const gamecore::DataTag_Old& SelectionDistanceTag() const { return _selectionDistanceTag; }
    const gamecore::DataTag_Old& SpawnChunkCountTag() const { return _spawnChunkCountTag; }
    std::int32_t InitialBuildTimeInMs() const { return _initialBuildTimeInMs; }

    static void reflect(plat::TypeBuilder<LevelGenerationSettings>& t);
};

}  // namespace zarn::runner
