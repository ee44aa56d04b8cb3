#pragma once

#include <cstdint>

#include "core/utils/truncate_to_int.hpp"

namespace zarn::common {

// Amounts (coins, keys, tokens, scores) stop at the ends of the int range instead of wrapping
// round to the other sign: a sum of two ints is exact in a double.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) noexcept {
    return TruncateToInt(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace zarn::common
