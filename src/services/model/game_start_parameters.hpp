#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarn::tubeway2 {

// What the game-start analytics event reports about the tap that starts a game; the fields in
// the order the event writes its keys.
struct GameStartParameters {
    std::string Location;
    std::vector<std::string> ActiveFeatures;
    std::int32_t GameNo = 0;
    std::int32_t RunNo = 0;
    std::string Character;
    std::int32_t CharacterLvl = 0;

    friend bool operator==(const GameStartParameters&, const GameStartParameters&) = default;
};

}  // namespace zarn::tubeway2
