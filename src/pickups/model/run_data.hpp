#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// What one run gathers (score, coins, multiplier ...). The profile takes its totals when the
// run ends; the rest of its fields come with the pickups and score systems that fill them.
class RunData {
public:
    float Time = 0.0f;  // game time of the run, seconds
    float AverageFPS = 0.0f;
    std::int32_t Score = 0;
    std::int32_t Coins = 0;
    std::int32_t Keys = 0;
    std::int32_t TutorialStep = 0;
    std::int32_t StompedTimes = 0;  // lifetime count, starts at the profile's
    std::int32_t BouncedTimes = 0;  // lifetime count, starts at the profile's
    std::int32_t RevivedTimes = 0;
    std::int32_t BoardActivatedTimes = 0;
    // Forward distance of the run: the half-to-even rounding of DistanceRanUnrounded, which
    // sums the player's forward movement (summing rounded frame movements would lose it all
    // at high frame rates).
    std::int32_t DistanceRan = 0;
    float DistanceRanUnrounded = 0.0f;

    // Back to an empty run.
    void Reset() { *this = RunData{}; }
};

}  // namespace zarn::tubeway2
