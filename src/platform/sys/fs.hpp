#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.hpp"
#include "platform/base/errors.hpp"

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
// For files that have no business being large: a file of more than max_bytes (a device that
// never ends included) throws FileTooLargeException after reading no more than max_bytes + 1.
std::string read_all_text(const Path& path, std::uint64_t max_bytes);

class FileTooLargeException final : public IOException {
public:
    using IOException::IOException;
    std::string_view type_name() const noexcept override { return "plat::sys::fs::FileTooLargeException"; }
};

// Replaces the file so that readers (and a crash) see either the old contents or the new ones,
// never a mix: temp file in the same folder, fsync, rename over the target, fsync the folder.
void write_all_atomic(const Path& path, ByteSpan data);
void write_all_atomic(const Path& path, std::string_view text);

// Removes a file or an empty folder. False when nothing was there.
bool remove(const Path& path);

// Regular files directly inside the folder, in the order the OS lists them (unsorted).
std::vector<Path> list_files(const Path& dir);

std::uint64_t size(const Path& path);

// What the file system records of a file's last change. Time stamps have a coarse tick, so a
// second write within the tick of the first may leave the stamp as it was: a stamp is `settled`
// when it was taken well after the file's last change, and only then does an equal later stamp
// show that nothing was written in between (see unchanged_since).
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_ns = 0, changed_ns = 0;
    bool settled = false;
};
// Nullopt when nothing can be stat'ed at the path. Never throws. now_ns: the wall-clock time
// the stamp counts as taken at (nanoseconds since the epoch; tests pass their own).
std::optional<FileStamp> stamp(const Path& path) noexcept;
std::optional<FileStamp> stamp(const Path& path, std::int64_t now_ns) noexcept;
// True when `later` shows no write since `earlier` was taken: earlier is settled and the file
// is the same one with the same size and times.
bool unchanged_since(const FileStamp& earlier, const FileStamp& later) noexcept;
Path directory_of(const Path& path);

// 8 + "." + 3 characters of [a-z0-9], from a CSPRNG.
std::string random_file_name();
// Whether the name has exactly the shape random_file_name gives.
bool is_random_file_name(std::string_view name) noexcept;

std::span<const char> invalid_path_chars() noexcept;
std::span<const char> invalid_file_chars() noexcept;

}  // namespace plat::sys::fs
