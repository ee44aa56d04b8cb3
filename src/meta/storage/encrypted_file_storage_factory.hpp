#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "meta/storage/i_storage_factory.hpp"

namespace zarn::tubeway2 {

// Encrypted file storages under one root folder, laid out as FileStorageFactory lays them out.
class EncryptedFileStorageFactory : public IStorageFactory {
public:
    explicit EncryptedFileStorageFactory(std::string root);
    EncryptedFileStorageFactory(common::Log logger, std::string root);

    std::unique_ptr<IStorage> Create(const std::vector<std::string>& paths) const override;

private:
    common::Log _logger;
    std::string _root;
};

}  // namespace zarn::tubeway2
