#pragma once

#include <cstddef>
#include <string_view>

namespace plat::sys {

// Some editors start UTF-8 text with a byte-order mark. Every reader of outside JSON skips one
// at the very start (and only there), so a file saved that way reads as it would without.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The bytes a leading mark takes in text: 3, or 0 without one.
constexpr std::size_t byte_order_mark_length(std::string_view text) noexcept {
    return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

}  // namespace plat::sys
