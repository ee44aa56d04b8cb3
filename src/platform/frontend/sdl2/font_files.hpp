#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::sdl2 {

// The folders fonts are installed in: the system's, then the user's.
std::vector<std::filesystem::path> system_font_folders();

// A font file by the name a font asset gives: a path that exists as it stands, else the first
// file of that file name in the folders (searched through). Nothing when neither has it.
std::optional<std::filesystem::path> find_font_file(const std::string& name,
                                                    const std::vector<std::filesystem::path>& folders);

// The font texts fall back on: DejaVu Sans.
inline constexpr const char* kFallbackFont = "DejaVuSans.ttf";

}  // namespace plat::sdl2
