#pragma once

// The main road played by the built dasher from its shipped script.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/dasher_process.hpp"
#include "app/main_road_script.hpp"

namespace zarn::testing {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Plays the road into a fresh data folder under folder; the run log goes to folder/road.log. The
// device reports no network, so the first check sends nothing and ends on the same frame each run.
inline DasherResult PlayMainRoad(const std::filesystem::path& folder, int fps, int seed = kMainRoadSeed) {
    std::filesystem::remove_all(folder / "data");
    return RunDasher(std::string("--script ") + kMainRoadScript + " --seed " + std::to_string(seed) + " --fps " +
                     std::to_string(fps) + " --network none --content " ZARN_SOURCE_DIR "/content --data " +
                     (folder / "data").string() + " --event-log " + (folder / "road.log").string());
}

// The hash the run printed last.
inline std::string LogHash(const std::string& output) {
    const auto at = output.rfind("log hash ");
    return at == std::string::npos ? std::string() : output.substr(at + 9, 40);
}

}  // namespace zarn::testing
