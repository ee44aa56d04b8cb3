#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.hpp"

namespace plat::sys::fs {

using Path = std::filesystem::path;

// True when anything (file or folder) is at the path. Never throws.
bool exists(const Path& path) noexcept;
bool is_directory(const Path& path) noexcept;

// Creates the folder and any missing parents; an existing folder is fine.
void create_directories(const Path& path);

// A missing file throws FileNotFoundException; any other failure IOException.
Bytes read_all_bytes(const Path& path);
std::string read_all_text(const Path& path);

// Replaces the file so that readers (and a crash) see either the old contents or the new ones,
// never a mix: temp file in the same folder, fsync, rename over the target, fsync the folder.
void write_all_atomic(const Path& path, ByteSpan data);
void write_all_atomic(const Path& path, std::string_view text);

// Removes a file or an empty folder. False when nothing was there.
bool remove(const Path& path);

// Regular files directly inside the folder, in the order the OS lists them (unsorted).
std::vector<Path> list_files(const Path& dir);

std::uint64_t size(const Path& path);
Path directory_of(const Path& path);

// 8 + "." + 3 characters of [a-z0-9], from a CSPRNG.
std::string random_file_name();
// Whether the name has exactly the shape random_file_name gives.
bool is_random_file_name(std::string_view name) noexcept;

std::span<const char> invalid_path_chars() noexcept;
std::span<const char> invalid_file_chars() noexcept;

}  // namespace plat::sys::fs
