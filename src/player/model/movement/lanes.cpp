/*
 * Maps lateral positions and signed numbers to lane indices and directions, with no state of its
 * own.
 */
#include "player/model/movement/lanes.hpp"

#include <algorithm>
#include <cmath>

namespace zarn::tubeway2 {

std::int32_t Lanes::NearestWithinBounds(std::int32_t laneIndex) { return std::clamp(laneIndex, IndexMin, IndexMax); }

std::int32_t Lanes::FromPosition(float x) {
    // Adding half a width centres each lane on a multiple of 3: x = 1.4 gives floor(2.9 / 3) = 0,
    // x = 1.5 gives 1 and x = -1.6 gives -1.
    const float lane = std::floor((x + Width * 0.5f) / Width);
    // A position no lane can hold (NaN, or beyond the integer range) has no lane.
    if (!(lane >= -2147483648.0f && lane < 2147483648.0f)) return IndexNone;
    return static_cast<std::int32_t>(lane);
}

Lanes::Direction Lanes::Opposite(Direction direction) {
    switch (direction) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        default: return Direction::None;
    }
}

Lanes::Direction Lanes::DirectionOf(float number) {
    if (number < 0.0f) return Direction::Left;
    if (number > 0.0f) return Direction::Right;
    return Direction::None;
}

}  // namespace zarn::tubeway2
