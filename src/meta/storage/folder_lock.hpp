#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/ranked_mutex.hpp"
#include "platform/sys/file_lock.hpp"

namespace zarn::tubeway2 {

// One lock per folder, shared by every storage over it in this process, so that Clear and Prune
// never delete the buffer file of a write in progress. Spellings of the same folder ("a/b",
// "a/./b/", the absolute path) share one lock. Lock it as a mutex (lock_guard).
class FolderLock {
public:
    // The lock file in the folder that keeps other processes out (HoldAgainstOtherProcesses).
    static constexpr const char* FileName = ".lock";

    static std::shared_ptr<FolderLock> For(std::string_view folder);

    explicit FolderLock(std::string folder) : _folder(std::move(folder)) {}

    void lock() { _mutex.lock(); }
    void unlock() { _mutex.unlock(); }

    // Extends the lock to other processes through the lock file in the folder, until every
    // storage over the folder in this process is gone (or the process ends). Asking again once
    // held changes nothing. The folder must exist; callers hold the lock. A lock file that is not
    // a regular file (a folder, a link) fails with IOException naming it and what to do.
    plat::sys::FileLock::State HoldAgainstOtherProcesses();

    // Before each change to the folder: the file held is still the one at the lock file's path.
    // A lock file that was removed is made and held again; one that another file replaced means
    // another process may have taken the folder: IOException, now and at every later call (and
    // HoldAgainstOtherProcesses). Nothing to check when the folder was never held. Callers hold
    // the lock.
    void ThrowIfTakenOver();

private:
    struct FileId {
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        friend bool operator==(const FileId&, const FileId&) = default;
    };

    std::string LockFilePath() const;
    plat::sys::FileLock::State Take();
    [[noreturn]] void ThrowTakenOver() const;

    std::string _folder;
    // Innermost of the game's ranked locks: nothing else is taken while a folder is held.
    common::RankedMutex _mutex{common::LockRanks::StorageFolder, "storage folder"};
    std::unique_ptr<plat::sys::FileLock> _processLock;
    // The file _processLock holds.
    FileId _held;
    bool _takenOver = false;
};

}  // namespace zarn::tubeway2
