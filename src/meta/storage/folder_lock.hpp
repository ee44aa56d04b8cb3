#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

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
    // held changes nothing. The folder must exist; callers hold the lock.
    plat::sys::FileLock::State HoldAgainstOtherProcesses();

private:
    std::string _folder;
    std::mutex _mutex;
    std::unique_ptr<plat::sys::FileLock> _processLock;
};

}  // namespace zarn::tubeway2
