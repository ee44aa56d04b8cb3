#pragma once

#include <algorithm>
#include <cstdint>

namespace zarn::tubeway2 {

// The run's statistics: one entity for the whole Run state. The score system accumulates score,
// multipliers and pickup counts here, KeySystem the keys; RunDataSystem copies them into RunData.
struct RunStatsComponent {
    float Score = 0.0f;
    float AdditiveMultiplier = 1.0f;  // starts at the character's upgrade multiplier
    float MultiplicativeMultiplier = 1.0f;
    std::int32_t Coins = 0;
    std::int32_t Keys = 0;
    std::int32_t CoinBags = 0;
    std::int32_t Magnets = 0;
    std::int32_t CoinDoublers = 0;
    std::int32_t BoardTokens = 0;
    std::int32_t SecretStars = 0;
    std::int32_t Stompables = 0;

    // A product inside the clamp: factors below 1 never lower a credit.
    float Multiplier() const { return std::max(1.0f, AdditiveMultiplier * MultiplicativeMultiplier); }
};

}  // namespace zarn::tubeway2
