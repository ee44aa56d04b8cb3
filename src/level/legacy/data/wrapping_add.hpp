#pragma once

#include <cstdint>

namespace zarn::gamecore {

// 32-bit two's complement addition: past the int limits it wraps instead of overflowing.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace zarn::gamecore
