/*
 * Builds file storages below one root folder: the root and the logger are kept from construction,
 * and Create joins the root with the given parts and hands the result to a new FileStorage.
 */
#include "meta/storage/file_storage_factory.hpp"

#include <utility>

#include "meta/storage/file_storage.hpp"
#include "meta/storage/paths.hpp"

namespace zarn::tubeway2 {

FileStorageFactory::FileStorageFactory(std::string root) : FileStorageFactory(common::Log::Null(), std::move(root)) {}

FileStorageFactory::FileStorageFactory(common::Log logger, std::string root)
    : _logger(std::move(logger)), _root(std::move(root)) {}

std::string FileStorageFactory::FolderFor(const std::string& root, const std::vector<std::string>& paths) {
    std::vector<std::string> parts;
    parts.reserve(paths.size() + 1);
    // The root goes first because Join keeps leading slashes only on its first part: "/data" stays
    // absolute.
    parts.push_back(root);
    parts.insert(parts.end(), paths.begin(), paths.end());
    return Paths::Join(std::span<const std::string>(parts));
}

std::unique_ptr<IStorage> FileStorageFactory::Create(const std::vector<std::string>& paths) const {
    return std::make_unique<FileStorage>(FolderFor(_root, paths), _logger);
}

}  // namespace zarn::tubeway2
