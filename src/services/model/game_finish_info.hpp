#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarn::tubeway2 {

// What the game-finish analytics event reports about a finished run.
struct GameFinishInfo {
    std::int32_t Revives = 0;
    std::int32_t GameNumber = 0;  // the profile's run count including this run
    std::int32_t Score = 0;
    std::vector<std::string> ActiveFeatures;
    std::string Location;
    std::int32_t AverageFrameRate = 0;  // rounded, halves to even
    std::int32_t GameTime = 0;          // seconds, rounded, halves to even

    friend bool operator==(const GameFinishInfo&, const GameFinishInfo&) = default;
};

}  // namespace zarn::tubeway2
