#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "core/hashing/xx_hash.hpp"

namespace zarn::common {

// Draws that repeat exactly for a seed: each value is the xxHash32 of the state, and the value
// is written back into the state's first element. The state array is the creator's and is
// shared, not copied; every draw consumes exactly one value whatever its kind.
class DeterministicRandomizer final : public IRandomizer {
public:
    static constexpr double MaxRandValue = 4294967295.0;

    using State = std::shared_ptr<std::vector<std::int32_t>>;

    // Throws ArgumentException for a missing or empty state.
    DeterministicRandomizer(State state, std::int32_t hashSeed);

    std::uint32_t Next();
    float Range(float min, float max) override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;

    const State& StateArray() const { return _seed; }

private:
    XXHash _hash;
    State _seed;
};

}  // namespace zarn::common
