/*
 * Computes a 32-bit xxHash over integer arrays; the static functions take their seed as an
 * argument and do not read the one an instance holds.
 */
#pragma once

#include <cstdint>
#include <span>

namespace zarn::common {

// xxHash32 over arrays of 32-bit integers, each taken as 4 little-endian bytes.
class XXHash {
public:
    static constexpr std::uint32_t PRIME32_1 = 2654435761U;
    static constexpr std::uint32_t PRIME32_2 = 2246822519U;
    static constexpr std::uint32_t PRIME32_3 = 3266489917U;
    static constexpr std::uint32_t PRIME32_4 = 668265263U;
    static constexpr std::uint32_t PRIME32_5 = 374761393U;

    // A negative seed wraps modulo 2^32, so -1 is stored as 4294967295.
    explicit XXHash(std::int32_t seed) : _seed(static_cast<std::uint32_t>(seed)) {}

    std::uint32_t Seed() const { return _seed; }
    void SetSeed(std::uint32_t seed) { _seed = seed; }

    static std::uint32_t GetHash(std::uint32_t seed, std::span<const std::int32_t> values);
    // Gives the same result as GetHash with seed 0.
    static std::uint32_t GetHashWithZeroSeed(std::span<const std::int32_t> values) { return GetHash(0, values); }

private:
    std::uint32_t _seed;
};

}  // namespace zarn::common
