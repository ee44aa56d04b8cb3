/*
 * Keeps each key as a file in one folder and guards the work with a lock shared by the storages
 * over that folder. The synchronous forms turn the key into a path, take the lock and then touch
 * the disk; most asynchronous forms do the same in a pool job on a copy of the storage, which
 * shares the lock and file system. Replacing a value safely goes through a buffer file and a
 * rename, while an append works on the file itself and is cut back when it fails.
 */
#include "meta/storage/file_storage.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "meta/storage/buffer_names.hpp"
#include "meta/storage/disk_file_system.hpp"
#include "meta/storage/file_not_found.hpp"
#include "meta/storage/folder_lock.hpp"
#include "meta/storage/paths.hpp"
#include "meta/storage/stream_copy.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/file_stream.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {

namespace {

namespace fs = plat::sys::fs;
using plat::async::CancellationToken;
using plat::async::Task;

// A regular file or anything else that is not a folder (a key never names a folder).
bool FileExists(const std::string& path) {
    // The error code form does not throw for a failed lookup: a path whose status cannot be read
    // counts as missing.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

[[noreturn]] void ThrowIo(const std::string& action, const std::string& path, const std::error_code& ec) {
    throw plat::IOException(action + " '" + path + "': " + ec.message());
}

// Runs the job on the pool; a failure to post (no runtime) becomes the task's failure.
template <class F>
auto OnPool(F&& job, CancellationToken token) -> decltype(plat::async::run(std::forward<F>(job), token)) {
    using TaskType = decltype(plat::async::run(std::forward<F>(job), token));
    try {
        return plat::async::run(std::forward<F>(job), std::move(token));
    } catch (...) {
        return plat::async::from_exception<typename TaskType::value_type>(std::current_exception());
    }
}

// Closes the file without letting a close failure hide the one already on its way.
void CloseQuietly(plat::Stream& stream) noexcept {
    try {
        stream.close();
    } catch (...) {
    }
}

// Bounds the search for a free buffer name, so a folder where no attempt succeeds ends in an
// exception instead of an endless loop.
constexpr int kBufferNameAttempts = 8;

}  // namespace

FileStorage::FileStorage(std::string directory, common::Log logger, std::shared_ptr<IFileSystem> files)
    : _directory(std::move(directory)),
      _logger(std::move(logger)),
      _files(files ? std::move(files) : DiskFileSystem()) {
    // An empty folder would put the files at the root of the file system ("" + "/" + name).
    if (_directory.empty()) throw plat::ArgumentException("The storage folder is empty.", "directory");
    // Copies of this storage share the lock through the pointer, which is what lets a pool job
    // work on a copy and still exclude the others.
    _folderLock = FolderLock::For(Paths::Join({_directory}));
}

void FileStorage::Open() {
    const std::string folder = Paths::Join({_directory});
    std::lock_guard lock(*_folderLock);
    // The folder must exist before it can be held, because the lock file lives inside it.
    fs::create_directories(folder);
    switch (_folderLock->HoldAgainstOtherProcesses()) {
        case plat::sys::FileLock::State::held: break;
        case plat::sys::FileLock::State::busy:
            throw plat::IOException("The folder '" + folder + "' is in use by another process (it holds '" +
                                    Paths::Join({folder, FolderLock::FileName}) + "').");
        case plat::sys::FileLock::State::read_only:
            _logger.Warning("The folder '" + folder +
                            "' takes no new files, so it is not locked against other processes.");
            break;
    }
    // Runs after the folder is held: before that, a buffer found here could belong to a write
    // still running in another process.
    DeleteLeftBuffers(folder);
}

void FileStorage::DeleteLeftBuffers(const std::string& folder) const {
    int removed = 0;
    for (const fs::Path& file : fs::list_files(folder)) {
        if (!BufferNames::IsBuffer(file.filename().string())) continue;
        // A buffer that cannot be removed is logged and skipped, so one stubborn file does not
        // keep the storage from opening.
        try {
            _files->Remove(file.string());
            ++removed;
        } catch (const plat::IOException&) {
            _logger.Warning("Unable to cleanup buffer file: " + file.string());
        }
    }
    if (removed > 0)
        _logger.Info("Removed the buffer files of " + std::to_string(removed) + " interrupted writes from '" + folder +
                     "'.");
}

std::string FileStorage::FilenameFromKey(std::string_view key) {
    if (key.find('\\') != std::string_view::npos)
        throw plat::ArgumentException("The storage key \"" + std::string(key) + "\" contains \"\\\".", "key");
    std::string name = Paths::Filename(key);
    // Checked on the mapped name, since that is what gets joined to the folder: ".." would lead to
    // its parent and "." to the folder itself.
    if (name.empty() || name == "." || name == "..")
        throw plat::ArgumentException("The storage key \"" + std::string(key) + "\" does not name a file.", "key");
    return name;
}

std::string FileStorage::FilepathFromKey(std::string_view directory, std::string_view key) {
    const std::string name = FilenameFromKey(key);
    return Paths::Join({directory, name});
}

std::vector<std::string> FileStorage::FilenamesFromKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    names.reserve(keys.size());
    for (const std::string& key : keys) names.push_back(FilenameFromKey(key));
    return names;
}

std::string FileStorage::DirectoryFromFilename(std::string_view filePath) {
    // In "/data/a_b" the slash is at 5 and "/data" comes back; in "/a_b" it is at 0 and "/" is
    // kept; "a_b" gives an empty string, for which callers create no folder and flush ".".
    const std::size_t slash = filePath.rfind('/');
    if (slash == std::string_view::npos) return {};
    // The root folder keeps its "/".
    return std::string(filePath.substr(0, slash == 0 ? 1 : slash));
}

// Takes no folder lock, so it does not wait for a write in progress.
bool FileStorage::Exists(std::string_view key) const { return FileExists(FilepathFromKey(_directory, key)); }

std::vector<std::string> FileStorage::Existing(const std::vector<std::string>& keys) const {
    // Mapped before the lock is taken, so a refused key fails before the folder is listed. Entry i
    // here belongs to key i, which the last loop relies on.
    const std::vector<std::string> names = FilenamesFromKeys(keys);
    std::unordered_set<std::string> present;
    {
        std::lock_guard lock(*_folderLock);
        const std::string folder = Paths::Join({_directory});
        if (fs::is_directory(folder))
            for (const fs::Path& file : fs::list_files(folder)) present.insert(file.filename().string());
    }
    // The result follows the order of the keys and keeps repeats: x, y, x with just x present
    // gives x, x.
    std::vector<std::string> existing;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (present.contains(names[i])) existing.push_back(keys[i]);
    return existing;
}

Task<std::unique_ptr<plat::Stream>> FileStorage::ReadStream(std::string_view key, CancellationToken token) {
    return plat::async::run_now([&] { return ReadStream(key); }, token);
}

std::unique_ptr<plat::Stream> FileStorage::ReadStream(std::string_view key) {
    const std::string path = FilepathFromKey(_directory, key);
    // Held for the check and the opening, so no locked operation here can remove the file between
    // them. It is released on return, while the stream lives on.
    std::lock_guard lock(*_folderLock);
    if (!FileExists(path)) ThrowFileNotFound("File not found: " + path, path);
    return std::make_unique<plat::sys::FileStream>(path, plat::sys::FileOpen::read);
}

void FileStorage::WriteFile(const std::string& path, plat::Stream& data, const CancellationToken& token) const {
    _folderLock->ThrowIfTakenOver();
    if (const std::string folder = DirectoryFromFilename(path); !folder.empty()) fs::create_directories(folder);
    const std::unique_ptr<IWrittenFile> file = _files->Create(path);
    try {
        CopyStream(data, *file, token);
    } catch (...) {
        // The file is closed but neither removed nor restored, so a failed or canceled copy can
        // leave part of the data under the key. WriteFileTransactional is the form that keeps the
        // old value.
        CloseQuietly(*file);
        throw;
    }
    // Closed explicitly so that a failure to close reaches the caller.
    file->close();
}

void FileStorage::WriteFileTransactional(const std::string& path, plat::Stream& data,
                                         const CancellationToken& token) const {
    _folderLock->ThrowIfTakenOver();
    const std::string folder = DirectoryFromFilename(path);
    if (!folder.empty()) fs::create_directories(folder);

    // A fresh name every time, never an existing file: that could be another key's value.
    const std::string name = fs::Path(path).filename().string();
    std::string bufferPath;
    std::unique_ptr<IWrittenFile> buffer;
    for (int attempt = 0; !buffer; ++attempt) {
        if (attempt == kBufferNameAttempts)
            throw plat::IOException("Could not create a buffer file in '" + folder + "'.");
        // The buffer sits in the target's own folder, so the rename stays within one directory.
        bufferPath = Paths::Join({_directory, BufferNames::For(name)});
        buffer = _files->TryCreateNew(bufferPath);
    }

    // True while the buffer file still has its own name and must be removed on failure.
    bool bufferHanging = true;
    try {
        // A private file stays private when it is replaced.
        std::error_code ec;
        // Done before any data is copied, so the new contents do not sit in a file more open than
        // the old one. With no old file the buffer keeps the permissions it was created with.
        if (const auto old = std::filesystem::status(path, ec); !ec && std::filesystem::is_regular_file(old)) {
            std::filesystem::permissions(bufferPath, old.permissions(), ec);
            if (ec) ThrowIo("Could not set the permissions of", bufferPath, ec);
        }
        CopyStream(data, *buffer, token);
        // Flushed before the rename; otherwise a crash could leave the key naming a file whose
        // data had not reached the disk.
        buffer->FlushToDisk();
        buffer->close();
        _files->Rename(bufferPath, path);
        // Cleared before the folder is flushed: if that flush fails, the buffer's name is already
        // gone and there is nothing to remove.
        bufferHanging = false;
        _files->SyncFolder(folder.empty() ? std::string(".") : folder);
    } catch (...) {
        if (buffer) CloseQuietly(*buffer);
        if (bufferHanging) {
            try {
                _files->Remove(bufferPath);
            } catch (...) {
                _logger.Warning("Unable to cleanup buffer file: " + bufferPath);
            }
        }
        throw;
    }
}

void FileStorage::DeleteFiles(const std::vector<std::string>* keep) const {
    // A null list keeps nothing, and so does an empty one. Names are mapped before any file is
    // touched, so a refused key deletes nothing.
    const std::vector<std::string> names = keep ? FilenamesFromKeys(*keep) : std::vector<std::string>{};
    // Taken here, unlike in the write helpers, so Prune and Clear call this without holding it.
    std::lock_guard lock(*_folderLock);
    _folderLock->ThrowIfTakenOver();
    const std::string folder = Paths::Join({_directory});
    if (!fs::is_directory(folder)) return;
    for (const fs::Path& file : fs::list_files(folder)) {
        const std::string name = file.filename().string();
        // Deleting the lock file would let a second process in while this one still runs.
        if (name == FolderLock::FileName) continue;
        // Compared by file name, so keeping the key "a/b" keeps the file "a_b".
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        _files->Remove(file.string());
    }
}

Task<> FileStorage::Write(std::string_view key, plat::Stream& data, CancellationToken token) {
    // The storage and key are copied into the job, but the data is borrowed and must stay alive
    // until the task ends. The path is worked out inside the job, so a refused key fails the task
    // rather than this call.
    return OnPool(
        [self = *this, key = std::string(key), &data, token] {
            const std::string path = FilepathFromKey(self._directory, key);
            std::lock_guard lock(*self._folderLock);
            self.WriteFile(path, data, token);
        },
        token);
}

void FileStorage::Write(std::string_view key, plat::Stream& data) {
    const std::string path = FilepathFromKey(_directory, key);
    std::lock_guard lock(*_folderLock);
    WriteFile(path, data, {});
}

Task<> FileStorage::WriteTransactional(std::string_view key, plat::Stream& data, CancellationToken token) {
    // The token is consulted while the data is copied. A cancellation noticed there removes the
    // buffer and leaves the old value; one that comes after the copy no longer stops the rename.
    return OnPool(
        [self = *this, key = std::string(key), &data, token] {
            const std::string path = FilepathFromKey(self._directory, key);
            std::lock_guard lock(*self._folderLock);
            self.WriteFileTransactional(path, data, token);
        },
        token);
}

void FileStorage::WriteTransactional(std::string_view key, plat::Stream& data) {
    const std::string path = FilepathFromKey(_directory, key);
    std::lock_guard lock(*_folderLock);
    WriteFileTransactional(path, data, {});
}

Task<> FileStorage::Delete(std::string_view key, CancellationToken token) {
    // The job does not look at the token itself, so a delete that has begun runs to its end.
    return OnPool([self = *this, key = std::string(key)]() mutable { self.Delete(key); }, token);
}

void FileStorage::Delete(std::string_view key) {
    const std::string path = FilepathFromKey(_directory, key);
    std::lock_guard lock(*_folderLock);
    _folderLock->ThrowIfTakenOver();
    // A missing file is not an error, so deleting a key twice is fine.
    if (FileExists(path)) _files->Remove(path);
}

Task<> FileStorage::Prune(const std::vector<std::string>& keysToKeep, CancellationToken token) {
    // The list is copied because the caller's may be gone before the job runs.
    return OnPool([self = *this, keysToKeep]() mutable { self.Prune(keysToKeep); }, token);
}

void FileStorage::Prune(const std::vector<std::string>& keysToKeep) { DeleteFiles(&keysToKeep); }

Task<> FileStorage::Clear(CancellationToken token) {
    return OnPool([self = *this]() mutable { self.Clear(); }, token);
}

void FileStorage::Clear() { DeleteFiles(nullptr); }

void FileStorage::Move(std::string_view sourceKey, std::string_view destinationKey) {
    const std::string source = FilepathFromKey(_directory, sourceKey);
    const std::string destination = FilepathFromKey(_directory, destinationKey);
    std::lock_guard lock(*_folderLock);
    // Checked before the two paths are compared, so moving a missing key onto itself still fails.
    if (!FileExists(source)) ThrowFileNotFound(std::string(sourceKey), source);
    if (source == destination) return;
    _folderLock->ThrowIfTakenOver();
    _files->Rename(source, destination);
    const std::string folder = DirectoryFromFilename(destination);
    // A failure here is passed on although the file already has its new name.
    _files->SyncFolder(folder.empty() ? std::string(".") : folder);
}

void FileStorage::Append(std::string_view key, plat::ByteSpan data) {
    // Ignores the file's contents and leaves Replace false, so the bytes are added as they are.
    AppendPlanned(key, [data](plat::Stream&) { return AppendPlan{plat::Bytes(data.begin(), data.end())}; });
}

void FileStorage::AppendPlanned(std::string_view key, const std::function<AppendPlan(plat::Stream& file)>& plan) {
    const std::string path = FilepathFromKey(_directory, key);
    std::lock_guard lock(*_folderLock);
    _folderLock->ThrowIfTakenOver();
    if (const std::string folder = DirectoryFromFilename(path); !folder.empty()) fs::create_directories(folder);
    // Must be asked before the file is opened, because opening it to append creates a missing one.
    const bool existed = FileExists(path);
    const std::unique_ptr<IWrittenFile> file = _files->OpenToAppend(path);
    // Stays -1 until the length has been read.
    std::int64_t before = -1;
    AppendPlan planned;
    try {
        before = file->length();
        planned = plan(*file);
    } catch (...) {
        // Nothing was written: only a file this call made goes.
        CutBack(path, file.get(), -1, existed);
        throw;
    }
    if (planned.Replace) {
        // The append handle is closed before the transactional write renames a new file over the
        // path. That helper needs the folder lock, which is still held here.
        file->close();
        plat::MemoryStream whole(std::move(planned.Data), false);
        WriteFileTransactional(path, whole, {});
        return;
    }
    // Tells the two failures apart: after a failed write the file is still open and is cut through
    // its handle, after a failed close it has to be opened again. If a file of 100 bytes takes 15
    // of 40 new ones and then fails, it goes back to 100.
    bool written = false;
    try {
        file->write(planned.Data);
        written = true;
        file->close();
    } catch (...) {
        // A failed close may be the first sign that the write was lost: the file goes back too.
        CutBack(path, written ? nullptr : file.get(), before, existed);
        throw;
    }
}

void FileStorage::CutBack(const std::string& path, IWrittenFile* file, std::int64_t length, bool existed) const {
    // The caller is about to rethrow the append's own failure, so trouble in here ends as a
    // warning and does not replace it.
    try {
        if (file) {
            if (existed && length >= 0) file->Truncate(length);
            CloseQuietly(*file);
        } else if (existed) {
            // Reached after a failed close, by which time the earlier length had been read, so it
            // is not negative here.
            const std::unique_ptr<IWrittenFile> again = _files->OpenToAppend(path);
            again->Truncate(length);
            again->close();
        }
        // A file this append created is removed, after its handle was closed, instead of staying
        // behind empty or partly written.
        if (!existed) _files->Remove(path);
    } catch (...) {
        if (file) CloseQuietly(*file);
        _logger.Warning("Could not cut '" + path + "' back to " + std::to_string(length) +
                        " bytes after a failed append.");
    }
}

void FileStorage::Sync(std::string_view key) {
    const std::string path = FilepathFromKey(_directory, key);
    std::lock_guard lock(*_folderLock);
    // Needed before opening to append, which would otherwise create an empty file for a missing
    // key.
    if (!FileExists(path)) ThrowFileNotFound(path, path);
    const std::unique_ptr<IWrittenFile> file = _files->OpenToAppend(path);
    try {
        file->FlushToDisk();
    } catch (...) {
        CloseQuietly(*file);
        throw;
    }
    file->close();
}

Info FileStorage::Stat(std::string_view key) const {
    const std::string path = FilepathFromKey(_directory, key);
    // Time and size are read under one lock, so a write through this storage cannot fall between
    // them.
    std::lock_guard lock(*_folderLock);
    if (!FileExists(path)) ThrowFileNotFound(path, path);
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) ThrowIo("Could not read the write time of", path, ec);
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) ThrowIo("Could not get size of", path, ec);
    Info info;
    // The file clock has its own epoch, so the time is converted to system time first and then cut
    // to the resolution of UtcTime.
    info.ModifiedUtc = std::chrono::time_point_cast<plat::UtcTime::duration>(std::chrono::file_clock::to_sys(written));
    info.Length = static_cast<std::int64_t>(size);
    return info;
}

}  // namespace zarn::tubeway2
