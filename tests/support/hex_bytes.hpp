#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/base/hex.hpp"

namespace zarn::testing {

// The bytes a test vector writes as hexadecimal digits, two per byte.
inline plat::Bytes BytesFromHex(std::string_view hex) {
    plat::Bytes out(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            static_cast<std::uint8_t>(plat::hex_digit_value(hex[2 * i]) * 16 + plat::hex_digit_value(hex[2 * i + 1]));
    return out;
}

}  // namespace zarn::testing
