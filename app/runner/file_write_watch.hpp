#pragma once

#include <filesystem>
#include <optional>

#include "platform/sys/fs.hpp"

namespace zarn::app {

// Tells whether a file was written after a moment: what a run's summary says of the profile it
// was to save, instead of assuming that every save reached the disk.
class FileWriteWatch {
public:
    // Notes the file as it is now (or that nothing is there).
    explicit FileWriteWatch(std::filesystem::path path);

    // The file is there and was replaced or changed since the watch began. Every write lands in
    // a later time stamp than the one noted (the game writes well after it starts), so a stamp
    // that is the same shows no write.
    bool Written() const;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::optional<plat::sys::fs::FileStamp> _before;
};

}  // namespace zarn::app
