#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "platform/base/stream.hpp"
#include "platform/sys/fs.hpp"

namespace plat::sys {

enum class FileOpen {
    // An existing file, shared with other readers; refused while a writer holds it.
    read,
    // Created or emptied, held exclusively.
    create,
    // Created, held exclusively; fails when anything is already at the path.
    create_new,
    // Opened or created, held exclusively, kept as it is: it can be read from any position,
    // and every write goes to its end, whatever the position.
    append,
};

// A file on disk behind the Stream interface, straight on a POSIX descriptor (nothing is buffered
// in the process). Sharing follows advisory locks (flock) taken without waiting: a second open that
// would break the sharing fails with IOException instead of blocking. A missing file opened for
// reading throws FileNotFoundException; every other failure is an IOException naming the path.
class FileStream final : public Stream {
public:
    FileStream(const fs::Path& path, FileOpen mode);
    ~FileStream() override;

    // Null when anything is already at the path; other failures throw as the constructor does.
    static std::unique_ptr<FileStream> try_create_new(const fs::Path& path);

    bool can_read() const override { return !is_closed() && (mode_ == FileOpen::read || mode_ == FileOpen::append); }
    bool can_write() const override { return !is_closed() && mode_ != FileOpen::read; }
    bool can_seek() const override { return !is_closed(); }

    std::size_t read(std::span<std::uint8_t> buffer) override;
    void write(ByteSpan data) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t position() const override;
    std::int64_t length() const override;
    // Nothing is held in the process, so there is nothing to hand on.
    void flush() override { throw_if_closed(); }
    // Waits until the written data has reached the device (fsync).
    void flush_to_disk();
    // Cuts the file to that length, or makes it longer with zero bytes; the position stays.
    // NotSupportedException for a file opened for reading, ArgumentOutOfRangeException for a
    // negative length.
    void set_length(std::int64_t length);

    const fs::Path& path() const noexcept { return path_; }

protected:
    // Reports a failed close: on some file systems it is the first sign that a write was lost.
    void on_close() override;

private:
    FileStream(fs::Path path, FileOpen mode, int fd) noexcept : path_(std::move(path)), mode_(mode), fd_(fd) {}
    // The locked descriptor, or -1 when `create_new` found something at the path and
    // `existing_is_error` is false.
    static int open_locked(const fs::Path& path, FileOpen mode, bool existing_is_error);

    [[noreturn]] void fail(const char* action, int err) const;

    fs::Path path_;
    FileOpen mode_;
    int fd_ = -1;
};

// Makes the creation, removal or renaming of files in the folder durable (fsync of the folder).
// A file system that cannot sync folders counts as done.
void sync_folder(const fs::Path& folder);

}  // namespace plat::sys
