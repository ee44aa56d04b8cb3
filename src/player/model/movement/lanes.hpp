#pragma once

#include <cstdint>
#include <limits>

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// The three lanes of the track: their geometry and small operations on lane indices. Indices
// outside -1..1 are representable: a lane change may head for the wall.
class Lanes {
public:
    Lanes() = delete;

    // Also a signed unit factor in arithmetic.
    enum class Direction : std::int32_t { None = 0, Left = -1, Right = 1 };

    static constexpr float Width = 3.0f;
    static constexpr std::int32_t IndexMin = -1;
    static constexpr std::int32_t IndexMax = 1;
    static constexpr std::int32_t IndexNone = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Count = 2;  // as declared, not the number of lanes

    static bool IsWithinBounds(std::int32_t laneIndex) { return laneIndex >= IndexMin && laneIndex <= IndexMax; }
    static bool IsOutsideBounds(std::int32_t laneIndex) { return laneIndex < IndexMin || laneIndex > IndexMax; }
    static std::int32_t NearestWithinBounds(std::int32_t laneIndex);
    // x of the lane's centre.
    static float Center(std::int32_t laneIndex) { return static_cast<float>(laneIndex) * Width; }
    static std::int32_t FromPosition(float x);
    static std::int32_t FromPosition(const plat::Vec3& position) { return FromPosition(position.x); }
    static Direction Opposite(Direction direction);
    static Direction DirectionOf(float number);
    static float Distance(Direction direction, float laneChangeDistance) {
        return static_cast<float>(direction) * laneChangeDistance;
    }
};

}  // namespace zarn::tubeway2
