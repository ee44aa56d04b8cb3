#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/auth/default_auth_service.hpp"
#include "backend/auth/http_backend_builder.hpp"
#include "backend/auth/i_backend_builder.hpp"
#include "backend/auth/i_storage_builder.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "core/log/log.hpp"

namespace zarn::auth::meta {

// The settings of one account service, and the service built from them.
class DefaultAuthServiceBuilder {
public:
    // A builder with Logger set to the log, configured by the action, built.
    static std::shared_ptr<DefaultAuthService> Build(const common::Log& log,
                                                     const std::function<void(DefaultAuthServiceBuilder&)>& configure);

    DefaultAuthServiceBuilder();

    // An HttpBackendBuilder for the endpoint with version "v1.0", configured by the action, as the
    // backend builder.
    HttpBackendBuilder& WithHttpBackend(std::string endpoint,
                                        const std::function<void(HttpBackendBuilder&)>& configure = {});
    // A PersistentStorageBuilder for the workspace, configured by the action, as the storage
    // builder.
    PersistentStorageBuilder& WithPersistentStorageWorkspace(
        std::string workspace, const std::function<void(PersistentStorageBuilder&)>& configure = {});

    // A WallClock; the storage (inside the caching wrapper when that is on) and the backend from
    // their builders; Logger or Log::Null(). ArgumentException (parameter
    // "RefreshIdentityMargin") for a margin that is not greater than zero.
    std::shared_ptr<DefaultAuthService> Build();

    std::optional<common::Log> Logger;
    plat::Duration RefreshIdentityMargin = DefaultAuthService::DefaultRefreshIdentityMargin;
    bool WithStorageCacheEnabled = true;
    std::shared_ptr<IBackendBuilder> BackendBuilder;
    std::shared_ptr<IStorageBuilder> StorageBuilder;

private:
    // Nothing sets it yet: a game that keeps its identity elsewhere before would name it here.
    std::shared_ptr<IStorageBuilder> _migrationStorageBuilder;
};

}  // namespace zarn::auth::meta
