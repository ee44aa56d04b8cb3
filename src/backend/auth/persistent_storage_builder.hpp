#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/auth/i_storage_builder.hpp"
#include "platform/native/key_store.hpp"

namespace zarn::auth::meta {

// The file storage of one backend environment: the file identity in auth/<Workspace>/ below the
// persistent data folder, so that environments never replace each other's identity.
class PersistentStorageBuilder final : public IStorageBuilder {
public:
    static constexpr const char* Folder = "auth";

    explicit PersistentStorageBuilder(std::string workspace = "default");

    // Takes the folder for this process (FileStorage::Open: its lock, and the clean-up of writes a
    // kill interrupted) before anything is read. ArgumentException (parameter "Workspace") for a
    // workspace that is not a single folder name.
    std::shared_ptr<IAuthStorage> Build(const common::Log& log) override;

    std::string Workspace;
    // Empty: the engine's persistent data folder.
    std::filesystem::path DataFolder;
    // Null: the engine's key store.
    std::shared_ptr<plat::native::KeyStore> Keys;
};

}  // namespace zarn::auth::meta
