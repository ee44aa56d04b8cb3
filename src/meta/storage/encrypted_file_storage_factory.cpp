/*
 * Turns a list of paths into a storage over the folder that the plain factory's FolderFor gives
 * for the kept root; the storage gets a copy of the logger and is returned without being opened.
 */
#include "meta/storage/encrypted_file_storage_factory.hpp"

#include <utility>

#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage_factory.hpp"

namespace zarn::tubeway2 {

EncryptedFileStorageFactory::EncryptedFileStorageFactory(std::string root)
    : EncryptedFileStorageFactory(common::Log::Null(), std::move(root)) {}

EncryptedFileStorageFactory::EncryptedFileStorageFactory(common::Log logger, std::string root)
    : _logger(std::move(logger)), _root(std::move(root)) {}

std::unique_ptr<IStorage> EncryptedFileStorageFactory::Create(const std::vector<std::string>& paths) const {
    return std::make_unique<EncryptedFileStorage>(FileStorageFactory::FolderFor(_root, paths), _logger);
}

}  // namespace zarn::tubeway2
