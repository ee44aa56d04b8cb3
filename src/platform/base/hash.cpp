/*
 * Hashes bytes with the xxHash library; text uses seed 0 and a signed result.
 */
#include "platform/base/hash.hpp"

#include <xxhash.h>

namespace plat {

std::uint32_t xxh32(ByteSpan data, std::uint32_t seed) { return XXH32(data.data(), data.size(), seed); }

std::int32_t stable_string_hash(std::string_view text) { return static_cast<std::int32_t>(xxh32(as_bytes(text), 0)); }

}  // namespace plat
