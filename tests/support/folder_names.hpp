#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zarn::testing {

// Names directly in the folder (files and folders), sorted; none for a missing folder.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    if (!std::filesystem::exists(folder)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zarn::testing
