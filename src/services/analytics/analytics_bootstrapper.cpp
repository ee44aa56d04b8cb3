/*
 * Brings up analytics in a fixed order: the backend, then the common properties, then the
 * session's language and region. Setting the common properties releases held events, so the
 * backend has to be set up before that step. When the backend step is skipped, the other two still
 * run.
 */
#include "services/analytics/analytics_bootstrapper.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/model/auth/auth_service.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "localization/model/localization.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/base/culture.hpp"
#include "platform/base/errors.hpp"
#include "platform/text/region.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/session_parameters.hpp"
#include "services/model/common_parameters.hpp"

namespace zarn::tubeway2 {

namespace {

// Removes every slash at the end, so "host/api//" becomes "host/api" and a text of slashes alone
// becomes empty.
std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Looks the region up by the culture's lcid, not its name. Exceptions other than ArgumentException
// pass through to Execute.
std::string RegionCode(const plat::Culture& culture, const common::Log& log) {
    try {
        return plat::text::region_name(culture.lcid);
    } catch (const plat::ArgumentException& e) {
        log.Warning("Error while determining the region code:");
        log.WarningFormat(" - Type: {0}", e.type_name());
        log.Warning(" - Message: " + e.message());
        return {};
    }
}

}  // namespace

plat::async::Task<> AnalyticsBootstrapper::Execute(const IBootstrapContext& context) {
    const std::string baseURL = WithoutTrailingSlashes(_services.Environment.MetaEndpointURL);

    // The profile is dereferenced without a check, so it has to be available before this item
    // runs.
    const ConsentData& consent = _services.Profile->PlayerProfile()->Consent();
    // None is the one state that connects; any other, including one added to the enum later,
    // leaves the backend out.
    if (consent.DataProcessingState == DataProcessingJobState::None) {
        const auto [user, state] = _services.Auth->GetUser();
        std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokens;
        // tokens stays null without an auth state, and also when the service does not implement
        // the provider interface, as the cast then yields null. SetupBackend is called either way.
        if (state != auth::meta::AuthState::None)
            tokens = std::dynamic_pointer_cast<auth::meta::IAuthIdentityTokenProvider>(_services.Auth->Service());
        analytics::AnalyticsManager::SetupBackend(_services.Requester, std::move(tokens), baseURL);
    }

    analytics::CommonParameters common;
    // Fetched outside the block above because the profile id is set even when the backend was
    // skipped. An invalid user gives no id at all rather than an empty one.
    const auth::meta::AuthUser user = _services.Auth->GetUser().first;
    common.ProfileId(user.IsValid() ? std::optional<std::string>(user.ID) : std::nullopt);
    common.GameDataVersion(_services.GamedataService->Details().Version);
    // The status at this moment, as text; nothing in this function updates it later.
    common.NetworkType(std::string(plat::enum_name(_services.Network->NetworkStatus())));
    common.ABList(analytics::StringMap{});
    analytics::AnalyticsManager::InitWithCommonProperties(common);

    // Without a current culture the invariant one stands in, so name and lcid can be read below.
    const plat::Culture culture = localization::Localization::CurrentCulture().value_or(plat::Culture::invariant());
    analytics::SessionParameters session;
    session.GameLanguage(culture.name);
    session.RegionCode(RegionCode(culture, context.Log()));
    analytics::AnalyticsManager::SetGameLanguageSettings(session);
    // Nothing above awaits, so this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace zarn::tubeway2
