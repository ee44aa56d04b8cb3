#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace zarn::testing {

// A persistent "zarn.network.connection.listener.json" in the data folder that points the
// connectivity ping at address, with every key, as every persistent settings file holds them.
inline void WritePingSettings(const std::filesystem::path& data, const std::string& address) {
    std::filesystem::create_directories(data / "settings");
    std::ofstream(data / "settings" / "zarn.network.connection.listener.json", std::ios::trunc) << R"({
  "PingHost": ")" << address << R"(",
  "PingPort": 443,
  "PingTimeoutInSeconds": 2,
  "CheckIntervalInSeconds_NoConnection": 3,
  "MinCheckIntervalInSeconds_WithConnection": 3,
  "MaxCheckIntervalInSeconds_WithConnection": 30,
  "CheckInternetTaskDelayInSeconds": 0.5,
  "UserRequestedCheckResetsSystem": true,
  "Offline_SecondInternetCheckDelaySeconds": 0.1
})";
}

}  // namespace zarn::testing
