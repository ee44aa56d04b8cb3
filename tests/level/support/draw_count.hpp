#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/hashing/deterministic_randomizer.hpp"

namespace zarn::tubeway2::testing {

// A generation randomizer with a fresh state, as the generation makes one.
inline std::shared_ptr<common::DeterministicRandomizer> FreshRandomizer(std::int32_t seed) {
    return std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0), seed);
}

// How many draws a randomizer made since FreshRandomizer(seed): a fresh one is replayed until
// the states agree; -1 beyond the limit. Every draw consumes one value, whatever its kind.
inline int DrawsSince(const common::DeterministicRandomizer& used, std::int32_t seed, int limit = 10000) {
    const auto replay = FreshRandomizer(seed);
    for (int draws = 0; draws <= limit; ++draws) {
        if (*replay->StateArray() == *used.StateArray()) return draws;
        replay->Next();
    }
    return -1;
}

}  // namespace zarn::tubeway2::testing
