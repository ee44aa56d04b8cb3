#include "core/hashing/xx_hash.hpp"

#include <bit>

#include "platform/base/hash.hpp"

namespace zarn::common {

// Both targets (x86-64 and arm64) are little-endian, so the ints' memory is already the
// byte image the hash is defined over.
static_assert(std::endian::native == std::endian::little);

std::uint32_t XXHash::GetHash(std::uint32_t seed, std::span<const std::int32_t> values) {
    return plat::xxh32(plat::ByteSpan(reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()), seed);
}

}  // namespace zarn::common
