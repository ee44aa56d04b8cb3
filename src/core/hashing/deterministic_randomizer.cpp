#include "core/hashing/deterministic_randomizer.hpp"

#include "core/utils/truncate_to_int.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {

DeterministicRandomizer::DeterministicRandomizer(State state, std::int32_t hashSeed)
    : _hash(hashSeed), _seed(std::move(state)) {
    if (!_seed || _seed->empty())
        throw plat::ArgumentException("The randomizer needs a state of at least one integer.", "state");
}

std::uint32_t DeterministicRandomizer::Next() {
    const std::uint32_t h = XXHash::GetHash(_hash.Seed(), *_seed);
    (*_seed)[0] = static_cast<std::int32_t>(h);
    return h;
}

float DeterministicRandomizer::Range(float min, float max) {
    // Mixed precision on purpose: the difference in float, the scaling in double. The track
    // depends on these exact roundings.
    const double d = static_cast<double>(max - min);
    const double r = static_cast<double>(Next()) / MaxRandValue * d + static_cast<double>(min);
    return static_cast<float>(r);
}

std::int32_t DeterministicRandomizer::Range(std::int32_t min, std::int32_t max) {
    const float fmin = static_cast<float>(min);
    const float fmax = static_cast<float>(max);
    const double d = static_cast<double>(fmax - fmin);
    const float r = static_cast<float>(static_cast<double>(Next()) / MaxRandValue * d + static_cast<double>(fmin));
    // Near the ends of the int range the float can round past them: saturate there.
    return TruncateToInt(r);
}

}  // namespace zarn::common
