#include "meta/storage/folder_lock.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::tubeway2 {

namespace {

std::string Canonical(std::string_view folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(folder), ec);
    if (ec) path = std::filesystem::path(folder);
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// What is at the path when it is neither missing nor a regular file; empty otherwise. The link
// itself counts, not what it points at: a lock through a link could be another folder's.
std::string NotARegularFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
    if (std::filesystem::is_directory(status)) return "a folder";
    if (std::filesystem::is_symlink(status)) return "a link";
    return "not a regular file";
}

}  // namespace

std::shared_ptr<FolderLock> FolderLock::For(std::string_view folder) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<FolderLock>> registry;

    const std::string key = Canonical(folder);
    std::lock_guard lock(registryMutex);
    // Folders no storage uses any more are dropped as others come.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<FolderLock>& slot = registry[key];
    if (auto existing = slot.lock()) return existing;
    auto created = std::make_shared<FolderLock>(key);
    slot = created;
    return created;
}

std::string FolderLock::LockFilePath() const { return (std::filesystem::path(_folder) / FileName).string(); }

plat::sys::FileLock::State FolderLock::Take() {
    const std::string path = LockFilePath();
    if (const std::string kind = NotARegularFile(path); !kind.empty())
        throw plat::IOException("The lock file '" + path + "' is " + kind +
                                ", so the game cannot keep other copies of itself out of the folder '" + _folder +
                                "'. Remove it while no copy of the game runs, then start the game again.");
    auto fileLock = std::make_unique<plat::sys::FileLock>(path);
    const plat::sys::FileLock::State state = fileLock->state();
    if (state != plat::sys::FileLock::State::held) return state;
    const auto stamp = plat::sys::fs::stamp(path);
    if (!stamp) throw plat::IOException("The lock file '" + path + "' went away as it was locked.");
    _held = {stamp->device, stamp->inode};
    _processLock = std::move(fileLock);
    return state;
}

plat::sys::FileLock::State FolderLock::HoldAgainstOtherProcesses() {
    if (_takenOver) ThrowTakenOver();
    if (_processLock) return plat::sys::FileLock::State::held;
    return Take();
}

void FolderLock::ThrowIfTakenOver() {
    if (_takenOver) ThrowTakenOver();
    if (!_processLock) return;
    const std::string path = LockFilePath();
    if (const auto stamp = plat::sys::fs::stamp(path); stamp && FileId{stamp->device, stamp->inode} == _held) return;
    // Only a lock file that is gone can be made again: another file there is another's lock.
    std::error_code ec;
    const bool missing = std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
    if (missing) {
        // As the storage's writes do, a removed folder is made again.
        plat::sys::fs::create_directories(_folder);
        if (Take() == plat::sys::FileLock::State::held) return;
    }
    _processLock.reset();
    _takenOver = true;
    ThrowTakenOver();
}

void FolderLock::ThrowTakenOver() const {
    throw plat::IOException("The lock file '" + LockFilePath() +
                            "' was replaced while the game ran, so another copy of the game may be using the folder '" +
                            _folder +
                            "'. Nothing more is written there: close the other copies and start the game again.");
}

}  // namespace zarn::tubeway2
