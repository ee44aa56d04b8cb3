#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// How much of a value from outside a message quotes.
inline constexpr std::size_t kExcerptBytes = 60;

// The text itself when it is at most max_bytes long, else its first max_bytes (never ending
// inside a UTF-8 sequence) and "…": a message about a bad value stays short however long the
// value is.
std::string excerpt(std::string_view text, std::size_t max_bytes = kExcerptBytes);

}  // namespace plat
