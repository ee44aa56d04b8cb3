#pragma once

#include "platform/sys/fs.hpp"

namespace plat::sys {

// An exclusive advisory lock (flock) on a file, taken once without waiting and held for as long
// as the object lives. The lock belongs to the open file, not to the process: a second FileLock on
// the same file is refused also in this process, and the kernel drops the lock when the process
// ends, killed or not, so a crash never leaves the file locked.
class FileLock {
public:
    enum class State {
        held,
        // Another open file holds the lock (another process, or another FileLock here).
        busy,
        // The file is missing and its folder takes no new file (no write access, a read-only file
        // system): nobody with the same rights can write there either. An existing file is still
        // locked there.
        read_only,
    };

    // Makes the file when it is missing. Failures other than the states above are IOExceptions
    // naming the path.
    explicit FileLock(const fs::Path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const noexcept { return state_; }

private:
    int fd_ = -1;
    State state_ = State::busy;
};

}  // namespace plat::sys
