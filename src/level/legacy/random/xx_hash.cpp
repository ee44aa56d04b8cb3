/*
 * Runs xxHash32 with the object's own seed over bytes, words or integers, and scales integer
 * hashes into floats.
 */
#include "level/legacy/random/xx_hash.hpp"

#include "platform/base/hash.hpp"

namespace zarn::gamecore {

std::uint32_t XXHash::GetHash(plat::ByteSpan bytes) const { return plat::xxh32(bytes, Seed()); }

std::uint32_t XXHash::GetHash(std::span<const std::uint32_t> values) const {
    return plat::xxh32(plat::ByteSpan(reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()),
                       Seed());
}

std::uint32_t XXHash::GetHash(std::int32_t value) const {
    const std::int32_t one[] = {value};
    return NextHash(one);
}

float XXHash::Value01(std::span<const std::int32_t> values) const {
    // The cast to float rounds to 24 bits: hashes from 4294967168 up become 2^32, so the result
    // runs from 0 to 1 with 1 included.
    return static_cast<float>(NextHash(values)) * (1.0f / 4294967296.0f);
}

float XXHash::Range(std::span<const std::int32_t> values, float min, float max) const {
    return min + (max - min) * Value01(values);
}

}  // namespace zarn::gamecore
