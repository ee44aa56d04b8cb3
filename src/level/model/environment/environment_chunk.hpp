#pragma once

#include <cstdint>

#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/levels.hpp"

namespace zarn::tubeway2 {

// One entry of the scenery laid along a level chunk: a piece, or a gap of whole units.
struct EnvironmentChunk {
    std::int32_t ChunkUnits = 0;
    plat::Handle<EnvironmentChunkData> ChunkData;

    float ChunkWorldLength() const { return static_cast<float>(ChunkUnits) * Levels::ChunkUnitLength; }
    bool HasChunkData() const { return static_cast<bool>(ChunkData); }

    static EnvironmentChunk For(EnvironmentChunkData& chunk) {
        return {chunk._length, plat::Handle<EnvironmentChunkData>(chunk)};
    }
    static EnvironmentChunk Empty(std::int32_t units) { return {units, {}}; }
};

}  // namespace zarn::tubeway2
