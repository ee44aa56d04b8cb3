/*
 * Implements the storage's file interfaces on the device's real files. Disk opens or creates files
 * and wraps each platform stream in a DiskFile, which forwards every operation to it; renaming,
 * removing and folder syncing work on paths alone. One shared Disk, which holds no state, is
 * handed to every caller.
 */
#include "meta/storage/disk_file_system.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/base/errors.hpp"
#include "platform/sys/file_stream.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {

namespace {

// Sole owner of the platform stream, which must not be null because no method checks it.
class DiskFile final : public IWrittenFile {
public:
    explicit DiskFile(std::unique_ptr<plat::sys::FileStream> file) : _file(std::move(file)) {}

    bool can_read() const override { return _file->can_read(); }
    bool can_write() const override { return _file->can_write(); }
    bool can_seek() const override { return _file->can_seek(); }
    std::size_t read(std::span<std::uint8_t> buffer) override { return _file->read(buffer); }
    void write(plat::ByteSpan data) override { _file->write(data); }
    std::int64_t seek(std::int64_t offset, plat::SeekOrigin origin) override { return _file->seek(offset, origin); }
    std::int64_t position() const override { return _file->position(); }
    std::int64_t length() const override { return _file->length(); }
    void flush() override { _file->flush(); }
    // A separate step from flush, so a writer that needs its data on the device must ask for it by
    // this call.
    void FlushToDisk() override { _file->flush_to_disk(); }
    void Truncate(std::int64_t length) override { _file->set_length(length); }

protected:
    void on_close() override { _file->close(); }

private:
    std::unique_ptr<plat::sys::FileStream> _file;
};

class Disk final : public IFileSystem {
public:
    std::unique_ptr<IWrittenFile> Create(const std::string& path) override {
        return std::make_unique<DiskFile>(std::make_unique<plat::sys::FileStream>(path, plat::sys::FileOpen::create));
    }

    std::unique_ptr<IWrittenFile> TryCreateNew(const std::string& path) override {
        auto file = plat::sys::FileStream::try_create_new(path);
        // A null from the platform is passed on as the answer instead of being wrapped, so callers
        // must test the result before using it.
        if (!file) return nullptr;
        return std::make_unique<DiskFile>(std::move(file));
    }

    std::unique_ptr<IWrittenFile> OpenToAppend(const std::string& path) override {
        return std::make_unique<DiskFile>(std::make_unique<plat::sys::FileStream>(path, plat::sys::FileOpen::append));
    }

    void Rename(const std::string& from, const std::string& to) override {
        std::error_code ec;
        // The error_code form keeps std::filesystem from throwing its own exception for a failed
        // rename; callers see an IOException that names the target.
        std::filesystem::rename(from, to, ec);
        if (ec) throw plat::IOException("Could not replace '" + to + "': " + ec.message());
    }

    void SyncFolder(const std::string& folder) override { plat::sys::sync_folder(folder); }

    bool Remove(const std::string& path) override { return plat::sys::fs::remove(path); }
};

}  // namespace

std::shared_ptr<IFileSystem> DiskFileSystem() {
    // Built on the first call, which the language makes thread-safe for a local static, and shared
    // from then on.
    static const std::shared_ptr<IFileSystem> disk = std::make_shared<Disk>();
    return disk;
}

}  // namespace zarn::tubeway2
