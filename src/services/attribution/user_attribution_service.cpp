/*
 * Starts the attribution manager for the account's user and reports the start-up events to it.
 * Initialize must come first, because the manager's tracking and token calls do nothing until it
 * has a provider; if it throws, neither registration nor login is reported.
 */
#include "services/attribution/user_attribution_service.hpp"

#include <utility>

#include "backend/model/auth/auth_service.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "services/attribution/user_attribution_manager.hpp"
#include "services/model/consent_status.hpp"

namespace zarn::tubeway2 {

using userattribution::UserAttributionManager;

UserAttributionService::UserAttributionService(common::Log log, std::shared_ptr<ProfileService> profile,
                                               std::shared_ptr<AuthService> auth)
    : _log(std::move(log)), _profile(std::move(profile)), _auth(std::move(auth)) {}

void UserAttributionService::Init(bool isNewUser, const std::vector<std::uint8_t>& uninstallToken) {
    if (!_auth) return;
    const auth::meta::AuthUser user = _auth->GetUser().first;
    if (!user.IsValid()) return;

    userattribution::UserData data;
    data.UserID = user.ID;
    // The conditional yields a temporary pointer, and the const reference keeps it alive until
    // Init returns.
    const std::shared_ptr<PlayerProfile>& profile = _profile ? _profile->PlayerProfile() : nullptr;
    // Without a profile, or with any status but Given, consent is false.
    data.GDPRConsentGiven = profile && profile->Consent().Status == ConsentStatus::Given;

    UserAttributionManager& manager = UserAttributionManager::Instance();
    manager.Initialize(_log, data);
    if (isNewUser) manager.TrackCompleteRegistration();
    manager.TrackLogin();
    manager.SetUninstallToken(uninstallToken);
}

}  // namespace zarn::tubeway2
