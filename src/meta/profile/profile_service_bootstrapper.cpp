#include "meta/profile/profile_service_bootstrapper.hpp"

#include "backend/model/auth/auth_service.hpp"
#include "core/log/logs.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> ProfileServiceBootstrapper::Execute(const IBootstrapContext& context) {
    const plat::async::CancellationToken token = context.Token();
    const auto folder = plat::Engine::current().application().persistent_data_path();
    auto storage = std::make_shared<FileStorage>(folder.string(), common::Logs::Default());
    // Before anything is read or moved: a second process on the folder stops here, and the
    // buffers of saves a kill interrupted go.
    storage->Open();
    auto profiles = std::make_shared<PersistentProfileStorage>(common::Logs::Default(), storage);
    auto service = std::make_shared<ProfileService>(common::Logs::Default(), profiles);
    _services.Profile = service;

    co_await service->LoadOrInitialize(token);
    PlayerProfile& profile = *service->PlayerProfile();
    // A deletion asked for earlier is done when there is no account left to delete it for.
    const bool accountValid = _services.Auth && _services.Auth->GetUser().first.IsValid();
    if (profile.Consent().DataProcessingState == DataProcessingJobState::Queued && !accountValid) {
        profile.Consent().DataProcessingState = DataProcessingJobState::Done;
        co_await service->Write(token);
    }
    profile.AddIncompleteRun();
    co_await service->Write(token);
}

}  // namespace zarn::tubeway2
