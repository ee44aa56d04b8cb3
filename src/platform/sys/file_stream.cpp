/*
 * Reads and writes files straight on a descriptor that is opened and locked in one step. Both ways
 * to make a stream go through open_locked, which hands back a descriptor only once its flock is
 * held, so the other methods do no locking. They check first that the stream is still open and,
 * where it matters, that the mode allows the operation. Closing the descriptor also gives up the
 * lock; the destructor does it only if on_close has not.
 */
#include "platform/sys/file_stream.hpp"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/errors.hpp"

namespace plat::sys {

namespace {

std::string describe(const char* action, const fs::Path& path, int err) {
    return std::string(action) + " '" + path.string() + "': " + std::system_category().message(err);
}

int flags_for(FileOpen mode) {
    switch (mode) {
        case FileOpen::read: return O_RDONLY | O_CLOEXEC;
        // No O_TRUNC: emptying waits until the lock is held, so a refused open leaves the file alone.
        case FileOpen::create: return O_WRONLY | O_CREAT | O_CLOEXEC;
        case FileOpen::create_new: return O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        case FileOpen::append: return O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC;
    }
    // Reached only by a value outside the enum; opening read-only then creates and changes
    // nothing.
    return O_RDONLY | O_CLOEXEC;
}

}  // namespace

// Opens, checks, locks and only then empties. Failures after the open close the descriptor before
// they throw.
int FileStream::open_locked(const fs::Path& path, FileOpen mode, bool existing_is_error) {
    const std::string& s = path.native();
    if (s.empty()) throw ArgumentException("The path is empty.", "path");
    if (s.find('\0') != std::string::npos) throw ArgumentException("The path contains a NUL character.", "path");

    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags_for(mode), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT && mode == FileOpen::read) throw FileNotFoundException(path.string());
        if (err == EEXIST && mode == FileOpen::create_new && !existing_is_error) return -1;
        throw IOException(describe("Could not open file", path, err));
    }
    // The errno passed in is read before close can change it.
    auto give_up = [&](const char* action, int err) {
        ::close(fd);
        throw IOException(describe(action, path, err));
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) give_up("Could not open file", errno);
    // open accepts a folder for reading, so folders are turned away here and not at the first
    // read.
    if (S_ISDIR(st.st_mode)) give_up("Could not open file", EISDIR);

    // Two read streams can hold the shared lock together, while a read and an append stream on one
    // file exclude each other.
    const int lock = mode == FileOpen::read ? LOCK_SH : LOCK_EX;
    int rc = 0;
    do {
        rc = ::flock(fd, lock | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            ::close(fd);
            throw IOException("The file '" + path.string() + "' is in use by another stream.");
        }
        give_up("Could not lock file", err);
    }
    if (mode == FileOpen::create && ::ftruncate(fd, 0) != 0) give_up("Could not empty file", errno);
    return fd;
}

FileStream::FileStream(const fs::Path& path, FileOpen mode)
    : path_(path), mode_(mode), fd_(open_locked(path, mode, true)) {}

std::unique_ptr<FileStream> FileStream::try_create_new(const fs::Path& path) {
    const int fd = open_locked(path, FileOpen::create_new, false);
    if (fd < 0) return nullptr;
    // The constructor that takes a descriptor is private, so std::make_unique could not call it.
    return std::unique_ptr<FileStream>(new FileStream(path, FileOpen::create_new, fd));
}

FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
}

void FileStream::fail(const char* action, int err) const { throw IOException(describe(action, path_, err)); }

// Returns 0 at the end of the file or for an empty buffer, and may return less than was asked for,
// so a caller that needs a full buffer must loop.
std::size_t FileStream::read(std::span<std::uint8_t> buffer) {
    throw_if_closed();
    if (!can_read()) throw NotSupportedException("Stream does not support reading.");
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) fail("Could not read file", errno);
    }
}

void FileStream::write(ByteSpan data) {
    throw_if_closed();
    if (mode_ == FileOpen::read) throw NotSupportedException("Stream does not support writing.");
    const std::uint8_t* p = data.data();
    std::size_t left = data.size();
    // write may take only a part: if 4096 of 10000 bytes go out, p moves on by 4096 and 5904 are
    // left. When a later part fails, the earlier ones stay written.
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Could not write file", errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::int64_t FileStream::seek(std::int64_t offset, SeekOrigin origin) {
    throw_if_closed();
    int whence = SEEK_SET;
    switch (origin) {
        case SeekOrigin::Begin: whence = SEEK_SET; break;
        case SeekOrigin::Current: whence = SEEK_CUR; break;
        case SeekOrigin::End: whence = SEEK_END; break;
    }
    const off_t at = ::lseek(fd_, static_cast<off_t>(offset), whence);
    // A target below zero, such as -5 from Current at position 3, gives EINVAL and leaves the
    // position alone. A target past the end is allowed and does not lengthen the file by itself.
    if (at < 0) {
        if (errno == EINVAL)
            throw IOException("An attempt was made to move the position before the beginning of the stream.");
        fail("Could not seek in file", errno);
    }
    return static_cast<std::int64_t>(at);
}

std::int64_t FileStream::position() const {
    throw_if_closed();
    // Moving by 0 just reports the kernel's offset, so no second copy of the position has to be
    // kept in step.
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) fail("Could not seek in file", errno);
    return static_cast<std::int64_t>(at);
}

std::int64_t FileStream::length() const {
    throw_if_closed();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail("Could not get size of", errno);
    return static_cast<std::int64_t>(st.st_size);
}

void FileStream::flush_to_disk() {
    throw_if_closed();
    if (::fsync(fd_) != 0) fail("Could not flush file", errno);
}

void FileStream::set_length(std::int64_t length) {
    throw_if_closed();
    if (mode_ == FileOpen::read) throw NotSupportedException("Stream does not support writing.");
    if (length < 0) throw ArgumentOutOfRangeException("length", "The length must not be negative.");
    int rc = 0;
    do {
        rc = ::ftruncate(fd_, static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) fail("Could not set the length of", errno);
}

void FileStream::on_close() {
    if (fd_ < 0) return;
    // fd_ becomes -1 whatever close returns, so neither a second call nor the destructor closes a
    // number that another open may have received since.
    const int rc = ::close(std::exchange(fd_, -1));
    // EINTR still closes the descriptor on Linux; there is nothing to retry.
    if (rc != 0 && errno != EINTR) fail("Could not close file", errno);
}

void sync_folder(const fs::Path& folder) {
    int fd = -1;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw IOException(describe("Could not open folder", folder, errno));
    // The first error is kept: close runs even after a failed fsync, but its own error counts only
    // when there was none before.
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (err == EINVAL || err == ENOTSUP) err = 0;
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) throw IOException(describe("Could not flush folder", folder, err));
}

}  // namespace plat::sys
