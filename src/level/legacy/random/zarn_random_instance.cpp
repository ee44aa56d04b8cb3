/*
 * Turns a key into a hash, then the hash into a float, an integer or an index. The origin is added
 * to the key before hashing, so setting another origin changes what the same key draws.
 */
#include "level/legacy/random/zarn_random_instance.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "core/utils/truncate_to_int.hpp"

namespace zarn::gamecore {

std::uint32_t ZarnRandomInstance::NextHash(const DeterminismKey& key) const {
    const std::array<std::int32_t, 4> words = DeterminismKey::Sum(_randomOrigin, key);
    return _randomGen.NextHash(words);
}

float ZarnRandomInstance::ValueFromHash(std::uint32_t hash, float min, float max) {
    const float span = max - min;
    // Doubles hold the full 32-bit hash; the rounding to float comes last.
    return static_cast<float>(static_cast<double>(min) +
                              static_cast<double>(hash) / MaxRandValue * static_cast<double>(span));
}

std::int32_t ZarnRandomInstance::Range(const DeterminismKey& key, std::int32_t min, std::int32_t max) const {
    const auto low = static_cast<float>(min);
    const auto high = static_cast<float>(max);
    // Compared as floats, so 16777216 and 16777217 count as equal and give min.
    if (high <= low) return min;
    return common::TruncateToInt(ValueFromHash(NextHash(key), low, high));
}

float ZarnRandomInstance::RangeFloat(const DeterminismKey& key, float min, float max) const {
    if (min >= max) return min;
    return ValueFromHash(NextHash(key), min, max);
}

std::size_t ZarnRandomInstance::IndexFromDraw(std::int32_t draw, std::size_t count) {
    if (count == 0 || draw <= 0) return 0;
    return std::min(static_cast<std::size_t>(draw), count - 1);
}

std::int32_t ZarnRandomInstance::CountOf(std::size_t count) {
    // Capped before the cast: a count of 3000000000 gives 2147483647, not a negative number.
    return static_cast<std::int32_t>(std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace zarn::gamecore
