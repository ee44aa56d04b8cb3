/*
 * Converts world distances to track units; the chunk overloads pass on the z of the end anchor.
 */
#include "level/model/levels.hpp"

#include <cmath>

#include "core/utils/truncate_to_int.hpp"
#include "level/model/chunks/level_chunk_data.hpp"

namespace zarn::tubeway2 {

float Levels::UnitLengthOf(float distance) { return distance * ChunkUnitLengthInverse; }

std::int32_t Levels::FlooredUnitLengthOf(float distance) {
    // Flooring comes first because truncation rounds towards zero: -15 gives -0.5 units and must
    // become -1, not 0.
    return common::TruncateToInt(std::floor(UnitLengthOf(distance)));
}

float Levels::UnitLengthOf(const LevelChunkData& chunk) { return UnitLengthOf(chunk.EndAnchorPosition().z); }

std::int32_t Levels::FlooredUnitLengthOf(const LevelChunkData& chunk) {
    return FlooredUnitLengthOf(chunk.EndAnchorPosition().z);
}

}  // namespace zarn::tubeway2
