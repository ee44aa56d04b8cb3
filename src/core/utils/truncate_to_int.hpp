#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zarn::common {

// A float truncated toward zero to a 32-bit int without the undefined behaviour of a plain
// cast: NaN gives 0, and values beyond the int range (infinities too) saturate at its ends.
// Floats widen to double exactly, so this serves both.
inline std::int32_t TruncateToInt(double value) noexcept {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace zarn::common
