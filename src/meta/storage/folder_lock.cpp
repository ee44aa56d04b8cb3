#include "meta/storage/folder_lock.hpp"

#include <filesystem>
#include <map>
#include <string>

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

plat::sys::FileLock::State FolderLock::HoldAgainstOtherProcesses() {
    if (_processLock) return plat::sys::FileLock::State::held;
    auto fileLock = std::make_unique<plat::sys::FileLock>(std::filesystem::path(_folder) / FileName);
    const plat::sys::FileLock::State state = fileLock->state();
    if (state == plat::sys::FileLock::State::held) _processLock = std::move(fileLock);
    return state;
}

}  // namespace zarn::tubeway2
