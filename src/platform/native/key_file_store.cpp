/*
 * Loads or creates the one key of a folder and keeps a cipher built from it. cipher() is the
 * entry: it tries read_key, and if there is no usable file and it may make one, it draws random
 * bytes and offers them through publish_key. Losing to another process is an expected result,
 * answered by reading again. File system failures surface as IOException, while a missing key file
 * is just "no key yet".
 */
#include "platform/native/key_file_store.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/set_aside_file.hpp"

namespace plat::native {

namespace {

constexpr std::string_view kTag = "KeyStore";

[[noreturn]] void throw_io(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " \"" + path.string() + "\": " + std::strerror(error));
}

// Owns one file descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice. A negative value is allowed, so callers
// can test the result of open through get().
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close's own failure, as errno; 0 when it closed.
    int close() {
        // fd_ becomes -1 before the close is attempted, so the destructor does not close the
        // number again, even after a failure; by then it might belong to another file.
        const int r = ::close(std::exchange(fd_, -1));
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// One write may take fewer bytes than asked, so the loop moves on by what was accepted: 20 of 32
// bytes leaves a span of 12. An interrupted call is repeated, and a result of 0 is reported as EIO
// so that the loop cannot spin.
void write_fully(int fd, std::span<const std::uint8_t> data, const std::filesystem::path& path) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw_io("Could not write the key file", path, n < 0 ? errno : EIO);
        data = data.subspan(static_cast<std::size_t>(n));
    }
}

void read_fully(int fd, std::span<std::uint8_t> data, const std::filesystem::path& path) {
    while (!data.empty()) {
        const ssize_t n = ::read(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 means the file ended before the span was full, for instance because it
        // shrank after its size was checked. No errno is set for that, so EIO stands in.
        if (n <= 0) throw_io("Could not read the key file", path, n < 0 ? errno : EIO);
        data = data.subspan(static_cast<std::size_t>(n));
    }
}

// Creates the folder (0700) when it is missing; an existing one keeps its mode.
void make_folder(const std::filesystem::path& folder) {
    // Missing parents get default modes; the last folder is made by mkdir so that it has mode 0700
    // from the start.
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty()) sys::fs::create_directories(parent);
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The umask may have taken bits the folder needs.
        if (::chmod(folder.c_str(), 0700) != 0) throw_io("Could not set the mode of the key folder", folder, errno);
    } else if (errno != EEXIST) {
        throw_io("Could not make the key folder", folder, errno);
    }
}

// Flushing a file does not flush its directory entry, so the folder needs its own fsync for the
// new name to survive a power loss.
void sync_folder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) throw_io("Could not flush the key folder", folder, errno);
}

}  // namespace

KeyFileStore::KeyFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) throw ArgumentException("The key store needs a folder.", "folder");
}

KeyFileStore::~KeyFileStore() = default;

bool KeyFileStore::read_key(std::span<std::uint8_t, sys::Aead::kKeySize> key) {
    const std::filesystem::path path = key_file();
    // With O_NOFOLLOW a symbolic link in the key file's place makes the open fail, which ends in
    // an IOException instead of reading the link's target.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) {
        if (errno == ENOENT) return false;
        throw_io("Could not open the key file", path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw_io("Could not read the key file", path, errno);
    if (!S_ISREG(st.st_mode)) throw IOException("The key file \"" + path.string() + "\" is not a regular file.");
    if (static_cast<std::uint64_t>(st.st_size) == key.size()) {
        read_fully(fd.get(), key, path);
        return true;
    }
    fd.close();
    std::string failure;
    const auto aside = sys::set_aside_corrupt_file(path, failure);
    // No new path but a file that is gone as well means another process moved it first, which is
    // as good as moving it here. Only a bad file still in place is an error, as it would block
    // every new key.
    if (!aside && sys::fs::exists(path))
        throw IOException("The key file \"" + path.string() + "\" holds " + std::to_string(st.st_size) +
                          " bytes instead of " + std::to_string(key.size()) + " and could not be moved aside (" +
                          failure + ").");
    ConsoleSink::instance().write(LogSeverity::Error, kTag,
                                  "The key file \"" + path.string() + "\" held " + std::to_string(st.st_size) +
                                      " bytes instead of " + std::to_string(key.size()) + "; it was moved to \"" +
                                      (aside ? aside->string() : std::string("elsewhere by another process")) +
                                      "\", and data encrypted under it no longer opens.");
    return false;
}

bool KeyFileStore::publish_key(sys::Aead::Key key) {
    make_folder(folder_);
    const std::filesystem::path path = key_file();
    const std::filesystem::path temp =
        folder_ / ("." + std::string(kKeyFileName) + "." + sys::fs::random_file_name() + ".tmp");
    {
        // O_EXCL refuses a name that already exists, so the key is never written into a file
        // someone else made.
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd.get() < 0) throw_io("Could not make the key file", temp, errno);
        try {
            // The umask can clear bits of the mode given to open; fchmod sets exactly 0600.
            if (::fchmod(fd.get(), 0600) != 0) throw_io("Could not set the mode of the key file", temp, errno);
            write_fully(fd.get(), key, temp);
            // The contents are flushed before the link is made, so after a crash the final name
            // does not point at a half-written key.
            if (::fsync(fd.get()) != 0) throw_io("Could not flush the key file", temp, errno);
            // Closed explicitly because close can report a late write error, which the destructor
            // would drop.
            if (const int error = fd.close(); error != 0) throw_io("Could not write the key file", temp, error);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    // Unlike a rename, a link never replaces a key another process put there first.
    const int linked = ::link(temp.c_str(), path.c_str());
    // Saved at once, since the unlink that follows may overwrite errno.
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        if (error == EEXIST) return false;
        throw_io("Could not put the key file in place", path, error);
    }
    // If this throws, the key file is already in place, and the next cipher() call reads it.
    sync_folder(folder_);
    return true;
}

// Returns null when there is no key and make is false. The store keeps ownership of the cipher,
// and the lock is held throughout, so threads of one process do not make keys side by side.
const sys::Aead* KeyFileStore::cipher(bool make) {
    std::lock_guard lock(mu_);
    if (aead_) return aead_.get();
    std::array<std::uint8_t, sys::Aead::kKeySize> key{};
    // Another process may link its key, or move a bad one aside, between our steps: a few rounds
    // settle it.
    for (int round = 0; round < 4 && !aead_; ++round) {
        // A lost race: round 0 finds no file and draws a key, but publish_key returns false
        // because another process linked its own. Round 1 then overwrites the local bytes with the
        // winner's key and builds the cipher from that.
        if (read_key(key)) {
            aead_ = std::make_unique<sys::Aead>(key);
        } else if (!make) {
            break;
        } else {
            Bytes fresh = sys::random_bytes(key.size());
            std::copy(fresh.begin(), fresh.end(), key.begin());
            sys::secure_wipe(fresh);
            // The cipher is built from a fresh key only after it was published; otherwise data
            // could be encrypted under a key that no file holds.
            if (publish_key(key)) aead_ = std::make_unique<sys::Aead>(key);
        }
    }
    sys::secure_wipe(key);
    if (!aead_ && make) throw IOException("Could not settle on one key in \"" + folder_.string() + "\".");
    return aead_.get();
}

}  // namespace plat::native
