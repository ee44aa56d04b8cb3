#pragma once

#include <cstddef>

#include "platform/base/bytes.hpp"

namespace plat::sys {

inline constexpr std::size_t kDefaultGunzipLimit = std::size_t{256} << 20;

// A single gzip member (RFC 1952). level: 0 (store) to 9, or -1 for zlib's default.
Bytes gzip(ByteSpan data, int level = 6);

// Reads exactly one gzip member. Corrupt, truncated or trailing input, and output larger than
// max_output, throw FormatException; the limit keeps a small hostile file from filling memory.
Bytes gunzip(ByteSpan data, std::size_t max_output = kDefaultGunzipLimit);

}  // namespace plat::sys
