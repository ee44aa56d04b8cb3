#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zarn::tubeway2 {

// What one run gathers (score, coins, multiplier ...). The profile takes its totals when the
// run ends; the death flow and the run-finish analytics read the rest.
class RunData {
public:
    std::map<std::string, std::int32_t> AnalyticsPickedUpItems;  // analytics item name to count
    float Time = 0.0f;                                           // game time of the run, seconds
    float RunTime = 0.0f;         // seconds since the run started or since the last revive
    float HoverboardTime = 0.0f;  // total board riding time, seconds
    float Multiplier = 1.0f;
    float AverageFPS = 0.0f;
    std::int32_t LastMaxScore = 0;  // the character's high score when the run started
    std::int32_t Score = 0;
    std::int32_t Coins = 0;
    std::int32_t Keys = 0;
    std::int32_t TutorialStep = 0;
    std::int32_t StompedTimes = 0;  // lifetime count, starts at the profile's
    std::int32_t BouncedTimes = 0;  // lifetime count, starts at the profile's
    std::int32_t CoinBags = 0;
    std::int32_t Magnets = 0;
    std::int32_t CoinDoublers = 0;
    std::int32_t BoardTokens = 0;
    std::int32_t SecretStars = 0;
    std::int32_t Stompables = 0;
    std::int32_t RevivedTimes = 0;
    std::int32_t HoverboardHits = 0;  // fatal hits a board absorbed
    // Forward distance of the run: the half-to-even rounding of DistanceRanUnrounded, which
    // sums the player's forward movement (summing rounded frame movements would lose it all
    // at high frame rates).
    std::int32_t DistanceRan = 0;
    float DistanceRanUnrounded = 0.0f;
    std::int32_t BoardActivatedTimes = 0;
    std::int32_t DeathCount = 0;
    bool CoinPickedUp = false;  // the coin count changed this frame

    // Back to an empty run; the high score the run competes with stays.
    void Reset() {
        const std::int32_t lastMaxScore = LastMaxScore;
        *this = RunData{};
        LastMaxScore = lastMaxScore;
    }
};

}  // namespace zarn::tubeway2
