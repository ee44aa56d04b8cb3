#include "backend/auth/persistent_storage_builder.hpp"

#include <utility>

#include "backend/auth/auth_persistent_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "meta/storage/file_storage_factory.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::auth::meta {

namespace {

bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

PersistentStorageBuilder::PersistentStorageBuilder(std::string workspace) : Workspace(std::move(workspace)) {}

std::shared_ptr<IAuthStorage> PersistentStorageBuilder::Build(const common::Log& log) {
    if (!IsFolderName(Workspace))
        throw plat::ArgumentException("Invalid Workspace \"" + plat::excerpt(Workspace) +
                                          "\" in PersistentStorageBuilder, please specify a folder name",
                                      "Workspace");
    const std::filesystem::path data =
        DataFolder.empty() ? plat::Engine::current().application().persistent_data_path() : DataFolder;
    std::shared_ptr<plat::native::KeyStore> keys = Keys ? Keys : plat::native::KeyStore::current();
    auto files = std::make_shared<tubeway2::FileStorage>(
        tubeway2::FileStorageFactory::FolderFor(data.string(), {Folder, Workspace}), log);
    files->Open();
    return std::make_shared<AuthPersistentStorage>(log, std::move(files), std::move(keys), Workspace);
}

}  // namespace zarn::auth::meta
