#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat::sys {

// How many unreadable copies of one file are kept.
inline constexpr int kCorruptCopies = 5;

// Moves a file that cannot be read out of the way of the next save, as plat::set_aside places
// it: "<file>.corrupt", "<file>.corrupt.1" ..., the newest kCorruptCopies kept. The path it went
// to; nullopt when it could not be moved, the last try then in failure.
std::optional<std::filesystem::path> set_aside_corrupt_file(const std::filesystem::path& file, std::string& failure);

}  // namespace plat::sys
