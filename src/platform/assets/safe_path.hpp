#pragma once

// Internal to the assets library.

#include <filesystem>
#include <string>
#include <string_view>

namespace plat::detail {

// The file that `relative` names from base_dir, as long as it stays inside root: no absolute
// paths, no "..", no backslashes or NULs, and no links that lead out. Empty, with error set,
// otherwise. The file need not exist.
std::filesystem::path resolve_inside(const std::filesystem::path& root, const std::filesystem::path& base_dir,
                                     std::string_view relative, std::string& error);

// The same for many paths under one root: inside is canonical_folder(root), worked out once
// (it follows the root's links, which takes a system call per part of the path).
std::filesystem::path canonical_folder(const std::filesystem::path& root);
std::filesystem::path resolve_inside_folder(const std::filesystem::path& inside, const std::filesystem::path& base_dir,
                                            std::string_view relative, std::string& error);

}  // namespace plat::detail
