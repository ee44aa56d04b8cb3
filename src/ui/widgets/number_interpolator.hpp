#pragma once

#include <cstdint>
#include <limits>

namespace zarn::tubeway2 {

// The counter value at a blend between two integers: the ceiling of the linear blend from
// begin to end at blend clamped to [0, 1]. Worked out in double precision, so every 32-bit
// value is exact and the end is reached; the result is converted with a checked conversion.
std::int32_t InterpolateCeiling(std::int32_t begin, std::int32_t end, float blend);

// Counts between two integers as Blend goes from 0 to 1.
struct NumberInterpolator {
    std::int32_t Begin = 0;
    std::int32_t End = 0;
    std::int32_t _value = std::numeric_limits<std::int32_t>::max();
    float Blend = 0.0f;
    float _blend = 0.0f;

    NumberInterpolator() = default;
    // Callers pass the largest float as blend so that the first Update computes.
    NumberInterpolator(std::int32_t begin, std::int32_t end, float blend) : Begin(begin), End(end), _blend(blend) {}

    // The value at Blend; worked out again only when Blend moved.
    std::int32_t Update();
};

}  // namespace zarn::tubeway2
