#pragma once

#include <cstdint>

namespace zarn::testing {

// A revive paid in a run, the focus loss that saves the profile, a kill, and the next start on
// the same storage, which banks the unfinished run: the keys each way of paying leaves.
struct RevivePriceCase {
    const char* Name;
    std::int32_t Price, Banked, RunKeys, KeysAfterRestart;
};

inline constexpr RevivePriceCase kRevivePriceCases[] = {
    {"paid with the run's keys", 1, 0, 1, 0},
    {"paid with banked keys", 2, 3, 0, 1},
    {"the run's keys first, then banked ones", 2, 2, 1, 1},
    {"run keys left over", 1, 0, 3, 2},
};

}  // namespace zarn::testing
