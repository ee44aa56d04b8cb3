#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.hpp"
#include "meta/storage/i_file_system.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::tubeway2 {

class FolderLock;

// The storage on the device's file system: every key is one file directly in one folder, named
// by FilenameFromKey ("a/b" is the file "a_b"). Keys whose file name would be empty, "." or "..",
// or that hold "\", are refused with plat::ArgumentException: keys come from outside the game.
//
// Operations on one folder are serialised (one FolderLock per folder, shared by every storage over
// it), so Clear and Prune never delete the buffer of a transactional write in progress; buffers left
// behind by a crash are still deleted by them, and by Open. The asynchronous forms run on the pool;
// the storage may be gone before they end.
//
// Every change to the disk goes through an IFileSystem (the device's own unless one is given).
// Once opened, every change first checks that the folder is still this process's
// (FolderLock::ThrowIfTakenOver).
class FileStorage : public IStorage {
public:
    // The folder is created by the first write (or Open), not here. ArgumentException for an
    // empty one.
    explicit FileStorage(std::string directory, common::Log logger = common::Log::Null(),
                         std::shared_ptr<IFileSystem> files = nullptr);

    // Takes the folder for this process: creates it, locks it against other processes through
    // its lock file (FolderLock::FileName) for as long as a storage over it lives here, then
    // deletes the buffer files that interrupted transactional writes left, and nothing else
    // (only names of exactly the buffers' shape, BufferNames). When another process holds the folder it fails
    // with IOException naming the folder and changes nothing. A folder that takes no new file
    // cannot be locked: that is a warning, and the rest is still done.
    void Open() override;
    std::int64_t HeaderSize() const override { return 0; }

    bool Exists(std::string_view key) const override;
    // One listing of the folder; ArgumentException for a key that names no file.
    std::vector<std::string> Existing(const std::vector<std::string>& keys) const override;

    // Fails at once (OperationCanceledException) on a canceled token; else completes at once.
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadStream(std::string_view key,
                                                                plat::async::CancellationToken token) override;
    // A stream over the file, shared with other readers: writers (not transactional ones) are
    // refused until it is closed. FileNotFoundException "File not found: <path>" when missing.
    std::unique_ptr<plat::Stream> ReadStream(std::string_view key) override;

    plat::async::Task<> Write(std::string_view key, plat::Stream& data, plat::async::CancellationToken token) override;
    void Write(std::string_view key, plat::Stream& data) override;

    // The data goes to a buffer file in the same folder (named by BufferNames), is flushed to
    // disk, then renamed over the target and the folder is flushed. Any failure before the rename
    // leaves the old file as it was and removes the buffer (a failed removal is logged as a
    // warning). A failed flush of the folder is still reported, although the new value is then in
    // place.
    plat::async::Task<> WriteTransactional(std::string_view key, plat::Stream& data,
                                           plat::async::CancellationToken token) override;
    void WriteTransactional(std::string_view key, plat::Stream& data) override;

    plat::async::Task<> Delete(std::string_view key, plat::async::CancellationToken token) override;
    void Delete(std::string_view key) override;

    // The files directly in the folder (in the order the platform lists them); subfolders and the
    // folder's lock file stay. A missing folder is nothing to do; the first failing delete stops
    // and is passed on.
    plat::async::Task<> Prune(const std::vector<std::string>& keysToKeep,
                              plat::async::CancellationToken token) override;
    void Prune(const std::vector<std::string>& keysToKeep);
    plat::async::Task<> Clear(plat::async::CancellationToken token) override;
    void Clear();

    // One write through a file opened to append. A failed write (or close) cuts the file back
    // to its length before, or removes it when it was missing (a failed cut-back is logged as a
    // warning), and the failure is passed on.
    void Append(std::string_view key, plat::ByteSpan data) override;
    // FileNotFoundException whose message is the path when missing.
    void Sync(std::string_view key) override;

    // What to do with the file of an append: add Data to its end, or, with Replace, put Data
    // in its place as WriteTransactional does.
    struct AppendPlan {
        plat::Bytes Data;
        bool Replace = false;
    };
    // Append for a storage that keeps files in a form of its own: `plan` gets the file (held,
    // readable from its start, empty when it was missing) and says what to write. A failing
    // plan leaves the file as it was.
    void AppendPlanned(std::string_view key, const std::function<AppendPlan(plat::Stream& file)>& plan);

    // Renames the file, then flushes the folder. A missing source fails with
    // FileNotFoundException whose message is the key; one already at the destination is
    // replaced. Moving a key onto itself changes nothing.
    void Move(std::string_view sourceKey, std::string_view destinationKey) override;
    // FileNotFoundException whose message is the path when missing.
    Info Stat(std::string_view key) const override;

    const std::string& Directory() const { return _directory; }

    static std::string FilepathFromKey(std::string_view directory, std::string_view key);
    static std::string FilenameFromKey(std::string_view key);
    static std::vector<std::string> FilenamesFromKeys(const std::vector<std::string>& keys);
    // Everything before the last "/" (empty when there is none).
    static std::string DirectoryFromFilename(std::string_view filePath);

private:
    // The unlocked steps; callers hold _folderLock.
    void WriteFile(const std::string& path, plat::Stream& data, const plat::async::CancellationToken& token) const;
    void WriteFileTransactional(const std::string& path, plat::Stream& data,
                                const plat::async::CancellationToken& token) const;
    void DeleteFiles(const std::vector<std::string>* keep) const;
    void DeleteLeftBuffers(const std::string& folder) const;
    // After a failed append: the file back to `length` (through `file` while it is open; a
    // negative length keeps it as it is), or gone when it did not exist before.
    void CutBack(const std::string& path, IWrittenFile* file, std::int64_t length, bool existed) const;

    std::string _directory;
    common::Log _logger;
    std::shared_ptr<IFileSystem> _files;
    std::shared_ptr<FolderLock> _folderLock;
};

}  // namespace zarn::tubeway2
