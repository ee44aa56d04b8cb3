#pragma once

#include <cstdint>
#include <span>

#include "core/hashing/xx_hash.hpp"
#include "platform/base/bytes.hpp"

namespace zarn::gamecore {

// The legacy library's names over the game's xxHash32 (seeded with Seed).
class XXHash : public common::XXHash {
public:
    using common::XXHash::GetHash;
    using common::XXHash::XXHash;

    // The hash of the integers, each as four little-endian bytes.
    std::uint32_t NextHash(std::span<const std::int32_t> values) const { return GetHash(Seed(), values); }
    std::uint32_t GetHash(plat::ByteSpan bytes) const;
    std::uint32_t GetHash(std::span<const std::uint32_t> values) const;
    std::uint32_t GetHash(std::int32_t value) const;
    // The hash as a float times 2^-32.
    float Value01(std::span<const std::int32_t> values) const;
    float Range(std::span<const std::int32_t> values, float min, float max) const;
};

}  // namespace zarn::gamecore
