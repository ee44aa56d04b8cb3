#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zarn::testing {

// What a run of the built dasher executable printed (stdout and stderr) and how it ended.
struct DasherResult {
    int exit_code = -1;
    std::string output;
};

inline DasherResult RunDasher(const std::string& arguments) {
    const std::string command = std::string(DASHER_EXECUTABLE) + " " + arguments + " 2>&1";
    DasherResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
    const int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace zarn::testing
