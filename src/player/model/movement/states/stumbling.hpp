#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Where a stumbling hit came from.
enum class StumbleSide : std::int32_t { None = 0, Left = -1, Right = 1 };
enum class StumbleDepth : std::int32_t { None = 0, Back = -1, Front = 1 };
enum class StumbleHeight : std::int32_t { Middle = 0, Low = -1, High = 1 };

// Present while the player stumbles after a hit. IsFlinch marks a bump into the lane bounds.
struct Stumbling {
    float Duration = 0.0f;
    float TotalDuration = 0.0f;
    bool IsFlinch = false;
    StumbleSide Side = StumbleSide::None;
    StumbleDepth Depth = StumbleDepth::None;
    StumbleHeight Height = StumbleHeight::Middle;
};

}  // namespace zarn::tubeway2
