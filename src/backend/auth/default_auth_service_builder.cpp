#include "backend/auth/default_auth_service_builder.hpp"

#include <utility>

#include "backend/auth/auth_caching_storage.hpp"
#include "backend/auth/auth_migrating_storage.hpp"
#include "backend/auth/null_backend.hpp"
#include "backend/auth/wall_clock.hpp"
#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

namespace {

constexpr const char* kVersion = "v1.0";

}  // namespace

std::shared_ptr<DefaultAuthService> DefaultAuthServiceBuilder::Build(
    const common::Log& log, const std::function<void(DefaultAuthServiceBuilder&)>& configure) {
    DefaultAuthServiceBuilder builder;
    builder.Logger = log;
    if (configure) configure(builder);
    return builder.Build();
}

DefaultAuthServiceBuilder::DefaultAuthServiceBuilder()
    : BackendBuilder(std::make_shared<NullBackendBuilder>()),
      StorageBuilder(std::make_shared<PersistentStorageBuilder>("default")) {}

HttpBackendBuilder& DefaultAuthServiceBuilder::WithHttpBackend(
    std::string endpoint, const std::function<void(HttpBackendBuilder&)>& configure) {
    auto backend = std::make_shared<HttpBackendBuilder>(std::move(endpoint), kVersion);
    if (configure) configure(*backend);
    BackendBuilder = backend;
    return *backend;
}

PersistentStorageBuilder& DefaultAuthServiceBuilder::WithPersistentStorageWorkspace(
    std::string workspace, const std::function<void(PersistentStorageBuilder&)>& configure) {
    auto storage = std::make_shared<PersistentStorageBuilder>(std::move(workspace));
    if (configure) configure(*storage);
    StorageBuilder = storage;
    return *storage;
}

std::shared_ptr<DefaultAuthService> DefaultAuthServiceBuilder::Build() {
    auto clock = std::make_shared<WallClock>();
    const common::Log log = Logger ? *Logger : common::Log::Null();
    std::shared_ptr<IAuthStorage> storage = StorageBuilder->Build(log);
    if (_migrationStorageBuilder)
        storage = std::make_shared<AuthMigratingStorage>(log, storage, _migrationStorageBuilder->Build(log));
    if (WithStorageCacheEnabled) storage = std::make_shared<AuthCachingStorage>(storage);
    std::shared_ptr<IAuthBackend> backend = BackendBuilder->Build(log, clock);
    if (RefreshIdentityMargin <= plat::Duration::zero())
        throw plat::ArgumentException(
            "Invalid RefreshIdentityMargin in DefaultAuthServiceBuilder, please specificy a non zero or negative value",
            "RefreshIdentityMargin");
    return std::make_shared<DefaultAuthService>(log, std::move(clock), std::move(storage), std::move(backend),
                                                RefreshIdentityMargin);
}

}  // namespace zarn::auth::meta
