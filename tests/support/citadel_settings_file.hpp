#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace zarn::testing {

// A persistent "zarn.citadel.default.json" in the data folder that points the gamedata client's
// three hosts at host, with every key, as every persistent settings file holds them.
inline void WriteCitadelSettings(const std::filesystem::path& data, const std::string& host,
                                 const std::string& secret) {
    std::filesystem::create_directories(data / "settings");
    std::ofstream(data / "settings" / "zarn.citadel.default.json", std::ios::trunc) << R"({
  "Game": "dasher",
  "Secret": ")" << secret << R"(",
  "UseEncryption": false,
  "HostnameManifests": ")" << host << R"(",
  "HostnameGamedata": ")" << host << R"(",
  "HostnameGamedataReferences": ")" << host << R"("
})";
}

}  // namespace zarn::testing
