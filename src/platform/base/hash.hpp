#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/bytes.hpp"

namespace plat {

// xxHash32 of a byte sequence.
std::uint32_t xxh32(ByteSpan data, std::uint32_t seed);

// A string hash that is the same on every run and device (animator parameter ids, keys).
std::int32_t stable_string_hash(std::string_view text);
inline std::int32_t animator_id(std::string_view name) { return stable_string_hash(name); }

}  // namespace plat
