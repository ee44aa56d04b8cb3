#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zarn::tubeway2 {

// What the run-finish analytics event reports about a death the rewind did not undo.
struct RunFinishParameters {
    std::string Location;
    std::vector<std::string> ActiveFeatures;
    std::int32_t Score = 0;
    std::int32_t GameNo = 0;
    std::int32_t RunNo = 0;
    std::int32_t RunTime = 0;  // seconds, rounded
    float RunSpeed = 0.0f;
    std::string EndReason;
    std::int32_t Stumbles = 0;
    std::map<std::string, std::int32_t> ItmUsed;
    std::map<std::string, std::int32_t> ItmCollected;
    std::int32_t HoverboardHits = 0;
    std::int32_t HoverboardTime = 0;  // seconds, rounded
    std::string ChunkId;
    std::int32_t Position = 0;
    std::string Character;
    std::int32_t CharacterLvl = 0;

    friend bool operator==(const RunFinishParameters&, const RunFinishParameters&) = default;
};

}  // namespace zarn::tubeway2
