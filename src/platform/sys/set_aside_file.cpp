/*
 * Gives plat::set_aside the file-system operations it needs as callbacks (exists, time last
 * written, move into place) and leaves the choice of name to it.
 */
#include "platform/sys/set_aside_file.hpp"

#include <chrono>

#include "platform/base/set_aside.hpp"
#include "platform/sys/fs.hpp"

namespace plat::sys {

std::optional<std::filesystem::path> set_aside_corrupt_file(const std::filesystem::path& file, std::string& failure) {
    const SetAsidePlaces places{
        [](const std::string& name) { return fs::exists(name); },
        [](const std::string& name) {
            const auto written = std::filesystem::last_write_time(name);
            // The file clock's epoch is up to the implementation, so the time is converted to the
            // system clock first.
            return std::chrono::time_point_cast<UtcTime::duration>(std::chrono::file_clock::to_sys(written));
        },
        [&file](const std::string& name, bool over_old_copy) {
            if (over_old_copy) fs::remove(name);
            std::filesystem::rename(file, name);
        },
    };
    const auto moved_to = set_aside(file.string() + ".corrupt", kCorruptCopies, places, failure);
    if (!moved_to) return std::nullopt;
    return std::filesystem::path(*moved_to);
}

}  // namespace plat::sys
