/*
 * Names the byte buffer and view types; as_bytes copies nothing, so the text must outlive the
 * view.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace plat
