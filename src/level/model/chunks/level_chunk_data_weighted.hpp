/*
 * Pairs a chunk handle with a weight behind the weighted-random interface, so a picker can use it
 * without knowing about chunks.
 */
#pragma once

#include "level/model/weighted/i_weighted_random.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class LevelChunkData;

// A level chunk with its weight in a random section.
class LevelChunkDataWeighted final : public IWeightedRandom<plat::Handle<LevelChunkData>> {
public:
    float _weight = 1.0f;
    plat::Handle<LevelChunkData> _levelChunkData;

    // Returned as stored, with no clamping: zero or negative weights reach the caller unchanged.
    float Weight() const override { return _weight; }
    plat::Handle<LevelChunkData> Data() const override { return _levelChunkData; }

    static void reflect(plat::TypeBuilder<LevelChunkDataWeighted>& t);
};

}  // namespace zarn::tubeway2
