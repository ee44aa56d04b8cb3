#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "meta/storage/i_storage_factory.hpp"

namespace zarn::tubeway2 {

// File storages under one root folder: Create({"client/manifest"}) stores in <root>/client/manifest.
class FileStorageFactory : public IStorageFactory {
public:
    explicit FileStorageFactory(std::string root);
    FileStorageFactory(common::Log logger, std::string root);

    std::unique_ptr<IStorage> Create(const std::vector<std::string>& paths) const override;

    // The folder Create gives for the paths: the root followed by the paths (Paths::Join).
    static std::string FolderFor(const std::string& root, const std::vector<std::string>& paths);

private:
    common::Log _logger;
    std::string _root;
};

}  // namespace zarn::tubeway2
