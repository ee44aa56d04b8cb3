/*
 * Opens a file, tries once to put an exclusive flock on it, and sorts the outcome into a state or
 * an exception. The open descriptor carries the lock: it is kept only in the held state, and
 * closing it in the destructor releases the lock. In the busy and read_only states fd_ is -1, so a
 * caller must look at state() before relying on the lock.
 */
#include "platform/sys/file_lock.hpp"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/errors.hpp"

namespace plat::sys {

namespace {

[[noreturn]] void throw_io(const char* action, const fs::Path& path, int err) {
    throw IOException(std::string(action) + " '" + path.string() + "': " + std::system_category().message(err));
}

int open_retrying(const fs::Path& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool refused_for_rights(int err) { return err == EACCES || err == EPERM || err == EROFS; }

}  // namespace

FileLock::FileLock(const fs::Path& path) {
    const std::string& s = path.native();
    if (s.empty()) throw ArgumentException("The path is empty.", "path");
    if (s.find('\0') != std::string::npos) throw ArgumentException("The path contains a NUL character.", "path");

    fd_ = open_retrying(path, O_RDWR | O_CREAT | O_CLOEXEC);
    // On a local file system flock asks for no write access, so a read-only descriptor can take
    // the exclusive lock too.
    if (fd_ < 0 && refused_for_rights(errno)) {
        // A lock file left by an earlier start can still be locked where nothing new can be made.
        fd_ = open_retrying(path, O_RDONLY | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT) {
            state_ = State::read_only;
            return;
        }
    }
    if (fd_ < 0) throw_io("Could not open the lock file", path, errno);

    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::held;
        return;
    }
    // close may overwrite errno, so the reason flock gave is kept first.
    const int err = errno;
    ::close(std::exchange(fd_, -1));
    if (err != EWOULDBLOCK) throw_io("Could not lock the file", path, err);
    state_ = State::busy;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat::sys
