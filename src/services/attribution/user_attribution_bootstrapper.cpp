/*
 * Gets the push token, then builds the attribution service, puts it in the shared services and
 * starts it. The token is optional: with no network, on other platforms or after a failed wait, an
 * empty one goes to Init. An exception from Init is not caught here and leaves through the item's
 * task.
 */
#include "services/attribution/user_attribution_bootstrapper.hpp"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "backend/model/auth/auth_service.hpp"
#include "backend/model/network/network_service.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "services/attribution/user_attribution_service.hpp"

namespace zarn::tubeway2 {

namespace {

// The messaging SDK hands out its token on the phone platforms only.
bool HasMessagingToken(plat::Engine& engine) {
    const std::string& platform = engine.application().platform();
    return platform == "Android" || platform == "IPhonePlayer";
}

}  // namespace

UserAttributionBootstrapper::UserAttributionBootstrapper(common::Log log, Services& services,
                                                         plat::Duration tokenDeadline)
    : _log(std::move(log)), _services(services), _tokenDeadline(tokenDeadline) {}

plat::async::Task<> UserAttributionBootstrapper::Execute(const IBootstrapContext& context) {
    std::vector<std::uint8_t> token;
    if (_services.Network && _services.Network->IsOnline()) {
        try {
            token = co_await GetUninstallToken(_tokenDeadline, context.Token());
        } catch (...) {
            // The deadline's cancellation lands here as well as the SDK's own failures; token is
            // still empty, as the assignment never ran.
            context.Log().Error("Failed to get uninstall token for user attribution");
            context.Log().Exception(plat::base_exception(std::current_exception()));
        }
    }

    auto service = std::make_shared<UserAttributionService>(_log, _services.Profile, _services.Auth);
    // Installed before Init, so the service stays in the services even when Init throws.
    _services.UserAttribution = service;
    service->Init(_services.Auth && _services.Auth->IsNewUser(), token);
}

plat::async::Task<std::vector<std::uint8_t>> UserAttributionBootstrapper::GetUninstallToken(
    plat::Duration deadline, plat::async::CancellationToken token) {
    plat::Engine& engine = plat::Engine::current();
    if (!HasMessagingToken(engine)) {
        co_await plat::async::yield();
        co_return std::vector<std::uint8_t>{};
    }
    // Lives until the wait below has ended, so its timer and link stay for as long as needed.
    plat::async::CancellationSource limit = plat::async::CancellationSource::linked({token});
    // Whichever comes first, the caller's cancellation or the deadline, cancels limit and so ends
    // the wait below.
    limit.cancel_after(deadline);
    const std::string text = co_await plat::async::with_cancellation(
        plat::sdk::CrashReportingSdkSim::of(engine).push_token(), limit.token());
    // One byte per char with no terminator: the text "abc" becomes 97, 98, 99.
    co_return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace zarn::tubeway2
