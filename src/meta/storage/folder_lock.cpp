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

std::shared_ptr<std::mutex> FolderLock::For(std::string_view folder) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<std::mutex>> registry;

    const std::string key = Canonical(folder);
    std::lock_guard lock(registryMutex);
    // Folders no storage uses any more are dropped as others come.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<std::mutex>& slot = registry[key];
    if (auto existing = slot.lock()) return existing;
    auto created = std::make_shared<std::mutex>();
    slot = created;
    return created;
}

}  // namespace zarn::tubeway2
