/*
 * Reads, replaces, lists and stamps files, turning OS error codes into exceptions that name the
 * path. Reading goes through read_fd, which can stop at a size cap; replacing goes through a temp
 * file that is synced and then renamed over the target. Stamps let a caller notice a changed file
 * without reading it: keep one and compare it with a later one through unchanged_since. The
 * noexcept queries report failure as false or nullopt instead of throwing.
 */
#include "platform/sys/fs.hpp"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"

namespace plat::sys::fs {

namespace {

constexpr char kInvalidPathChars[] = {'\0'};
constexpr char kInvalidFileChars[] = {'\0', '/'};

std::string os_reason(int err) { return std::system_category().message(err); }

[[noreturn]] void throw_io(std::string_view action, const Path& path, int err) {
    throw IOException(std::string(action) + " '" + path.string() + "': " + os_reason(err));
}

// A NUL would silently cut the path short at the OS boundary.
void check_path(const Path& path) {
    const std::string& s = path.native();
    if (s.empty()) throw ArgumentException("The path is empty.", "path");
    if (s.find('\0') != std::string::npos) throw ArgumentException("The path contains a NUL character.", "path");
}

// Owns a descriptor and closes it on every way out of a scope, exceptions included. It cannot be
// copied, as two owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Reports close errors, which on some filesystems are the first sign a write failed.
    int close() {
        // fd_ is cleared whatever close returns, so the destructor does not close a number that
        // may already belong to another file.
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Reads at most max_bytes + 1 bytes, so a file past the cap costs no more than the cap.
Bytes read_fd(const Path& path, std::uint64_t max_bytes = std::numeric_limits<std::uint64_t>::max()) {
    check_path(path);
    int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) {
        int err = errno;
        if (err == ENOENT) throw FileNotFoundException(path.string());
        throw_io("Could not open file", path, err);
    }
    Fd fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw_io("Could not read file", path, errno);
    if (S_ISDIR(st.st_mode)) throw_io("Could not read file", path, EISDIR);

    Bytes out;
    // st_size is only a hint: files such as /proc entries report 0 and still have contents.
    const std::uint64_t hint = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    // Adding 1 to the largest value would wrap to 0, so "no cap" keeps its value as it is.
    const std::uint64_t limit = max_bytes == std::numeric_limits<std::uint64_t>::max() ? max_bytes : max_bytes + 1;
    // The spare byte lets the end be found without growing: a 1000-byte file gets 1001 bytes of
    // room, one read can fill 1000 and the next returns 0. With a cap of 10, a 50-byte file gets
    // 11.
    out.resize(static_cast<std::size_t>(std::min(hint, max_bytes) + 1));
    std::size_t used = 0;
    for (;;) {
        // The buffer doubles up to limit. When it cannot grow, the cap has been passed: with a cap
        // of 10, min(22, 11) stays 11, the loop ends, and used = 11 leads to the exception below.
        if (used == out.size()) out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(out.size() * 2, limit)));
        if (used == out.size()) break;
        ssize_t n = ::read(fd.get(), out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw_io("Could not read file", path, errno);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > max_bytes)
        throw FileTooLargeException("Could not read file '" + path.string() + "': it holds more than " +
                                    std::to_string(max_bytes) + " bytes");
    out.resize(used);
    return out;
}

// Returns 0 or an errno instead of throwing, so that write_all_atomic can remove its temp file
// before it reports. The loop carries on after short writes.
int write_full(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Returns 0 or an errno, which is copied out before the destructor of fd can change it.
int fsync_dir(const Path& dir) {
    int raw = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (raw < 0) return errno;
    Fd fd(raw);
    // Some filesystems cannot sync a folder; the rename itself has still happened.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
    return fd.close();
}

}  // namespace

// An error, such as a parent folder that may not be searched, also gives false, so false does not
// prove that the path is free.
bool exists(const Path& path) noexcept {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool is_directory(const Path& path) noexcept {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void create_directories(const Path& path) {
    check_path(path);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw_io("Could not create folder", path, ec.value());
}

Bytes read_all_bytes(const Path& path) { return read_fd(path); }

std::string read_all_text(const Path& path) {
    Bytes bytes = read_fd(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string read_all_text(const Path& path, std::uint64_t max_bytes) {
    Bytes bytes = read_fd(path, max_bytes);
    return std::string(bytes.begin(), bytes.end());
}

void write_all_atomic(const Path& path, ByteSpan data) {
    check_path(path);
    if (!path.has_filename()) throw ArgumentException("The path names a folder, not a file.", "path");
    Path dir = directory_of(path);
    // A bare name such as a.txt has no parent, but the folder needs a name that fsync_dir can
    // open.
    if (dir.empty()) dir = ".";
    // The target's name (shortened to stay under NAME_MAX) shows whose leftover a stray temp is.
    const std::string stem = path.filename().string().substr(0, 64);
    // The temp file sits beside the target because rename cannot cross file systems. Its name has
    // at most 1 + 64 + 1 + 12 + 4 = 82 bytes, and O_EXCL makes the open fail if that name is
    // taken.
    const Path temp = dir / ("." + stem + "." + random_file_name() + ".tmp");

    int raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0) throw_io("Could not write file", path, errno);
    Fd fd(raw);

    // err keeps the first failure, and the later steps are skipped once it is set. Only close runs
    // regardless, and its error counts if nothing failed before.
    int err = 0;
    // A private file must not become readable by others just because it was rewritten.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // fchmod ignores the umask, so the old bits carry over exactly, and it runs before any
        // data is in the file. A new file keeps 0666 less the umask.
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) err = errno;
    }
    if (err == 0) err = write_full(fd.get(), data.data(), data.size());
    // The data has to reach the disk before the rename; otherwise a crash could leave the target's
    // name on an empty or partial file.
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    int close_err = fd.close();
    if (err == 0) err = close_err;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        throw_io("Could not write file", path, err);
    }
    // The new contents are already in place here. An exception means that the rename may not
    // survive a crash, not that the old file is still there.
    if (int dir_err = fsync_dir(dir); dir_err != 0) throw_io("Could not flush folder of file", path, dir_err);
}

void write_all_atomic(const Path& path, std::string_view text) { write_all_atomic(path, as_bytes(text)); }

bool remove(const Path& path) {
    check_path(path);
    std::error_code ec;
    bool removed = std::filesystem::remove(path, ec);
    if (ec) throw_io("Could not remove", path, ec.value());
    return removed;
}

std::vector<Path> list_files(const Path& dir) {
    check_path(dir);
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) throw_io("Could not list folder", dir, ec.value());
    std::vector<Path> files;
    // A failed increment ends the loop, and the check after it throws, so a partial list is not
    // returned as if it were whole.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code type_ec;
        // Links are followed, so a link to a regular file is listed. An entry whose type cannot be
        // found out is left out without an error.
        if (it->is_regular_file(type_ec)) files.push_back(it->path());
    }
    if (ec) throw_io("Could not list folder", dir, ec.value());
    return files;
}

std::uint64_t size(const Path& path) {
    check_path(path);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int err = errno;
        if (err == ENOENT) throw FileNotFoundException(path.string());
        throw_io("Could not get size of", path, err);
    }
    if (S_ISDIR(st.st_mode)) throw_io("Could not get size of", path, EISDIR);
    return static_cast<std::uint64_t>(st.st_size);
}

namespace {
// Longer than the coarsest tick file systems stamp times with (a jiffy on ext4 and the like, a
// second or two on FAT and old ext3).
constexpr std::int64_t kSettleNs = 3'000'000'000;

// Counted from 1970, the nanoseconds fit in 64 signed bits until the year 2262.
std::int64_t ns_of(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}
}  // namespace

std::optional<FileStamp> stamp(const Path& path) noexcept {
    // The clock first: the stamp counts as taken no later than the file was looked at.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return stamp(path, ns_of(now));
}

// In seconds: a file last changed at 10 and stamped at 12 is not settled, since 10 is not below 12
// - 3 = 9; stamped at 14 it is, since 10 is below 11. A file time ahead of the clock is not
// settled either.
std::optional<FileStamp> stamp(const Path& path, std::int64_t now_ns) noexcept {
    const std::string& s = path.native();
    struct stat st {};
    if (s.empty() || s.find('\0') != std::string::npos || ::stat(s.c_str(), &st) != 0) return std::nullopt;
    FileStamp out;
    out.device = static_cast<std::uint64_t>(st.st_dev);
    out.inode = static_cast<std::uint64_t>(st.st_ino);
    out.size = static_cast<std::uint64_t>(st.st_size);
    out.modified_ns = ns_of(st.st_mtim);
    out.changed_ns = ns_of(st.st_ctim);
    // Any write sets the change time to the clock's tick at that moment, which no one can set back.
    out.settled = out.changed_ns < now_ns - kSettleNs && out.modified_ns < now_ns - kSettleNs;
    return out;
}

bool unchanged_since(const FileStamp& earlier, const FileStamp& later) noexcept {
    // Only the earlier stamp must be settled: a write after it gets a clearly newer change time,
    // however fresh the later stamp is.
    return earlier.settled && earlier.device == later.device && earlier.inode == later.inode &&
           earlier.size == later.size && earlier.modified_ns == later.modified_ns &&
           earlier.changed_ns == later.changed_ns;
}

Path directory_of(const Path& path) { return path.parent_path(); }

std::string random_file_name() {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof counts the closing NUL, so this is 37 - 1 = 36.
    constexpr unsigned kAlphabet = sizeof alphabet - 1;
    // Bytes at or above the largest multiple of 36 are dropped so every character is equally likely.
    constexpr unsigned kLimit = 256 / kAlphabet * kAlphabet;
    std::string name;
    name.reserve(12);
    while (name.size() < 12) {
        // A name needs 11 random characters, so a round of 16 bytes can lose five and still fill
        // it; otherwise the outer loop fetches more. Byte 40 gives 40 % 36 = 4, the letter e.
        for (std::uint8_t b : random_bytes(16)) {
            if (b >= kLimit) continue;
            if (name.size() == 8) name.push_back('.');
            name.push_back(alphabet[b % kAlphabet]);
            if (name.size() == 12) break;
        }
    }
    return name;
}

bool is_random_file_name(std::string_view name) noexcept {
    if (name.size() != 12 || name[8] != '.') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i != 8 && !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The spans point at constants with static storage, so they stay valid for the whole run.
std::span<const char> invalid_path_chars() noexcept { return kInvalidPathChars; }
std::span<const char> invalid_file_chars() noexcept { return kInvalidFileChars; }

}  // namespace plat::sys::fs
