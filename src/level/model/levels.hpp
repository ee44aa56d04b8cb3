#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

class LevelChunkData;

// The track unit: chunks, segments and markers measure whole units of 30 world units.
struct Levels {
    static constexpr float ChunkUnitLength = 30.0f;
    // The float nearest to 1/30; conversions multiply by it.
    static constexpr float ChunkUnitLengthInverse = 0.033333335f;

    static float UnitLengthOf(float distance);
    // Floored; NaN reads as 0 and out-of-range lengths saturate.
    static std::int32_t FlooredUnitLengthOf(float distance);
    // Over the z of the chunk's end anchor.
    static float UnitLengthOf(const LevelChunkData& chunk);
    static std::int32_t FlooredUnitLengthOf(const LevelChunkData& chunk);
};

}  // namespace zarn::tubeway2
