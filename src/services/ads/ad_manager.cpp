#include "services/ads/ad_manager.hpp"

#include <cstdint>
#include <string>

#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "services/ads/at_tracking_authorization_plugin.hpp"
#include "services/analytics/analytics_wrapper.hpp"

namespace zarn::ads {

namespace {

const plat::Clock& PromptClock() {
    static const plat::RealClock real;
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return runtime ? runtime->clock() : real;
}

// A status native code may send that has no member still reaches analytics, as its number.
std::string StatusText(ATTrackingManagerAuthorizationStatus status) {
    const std::string_view name = plat::enum_name(status);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(status)) : std::string(name);
}

}  // namespace

plat::async::Task<ATTrackingManagerAuthorizationStatus> AdManager::RequestATTrackingAuthorization(
    plat::async::CancellationToken token, bool /*force*/) {
    SetupATT();
    co_await plat::async::yield();
    co_return co_await ATTrackingAuthorizationPlugin::RequestAuthorization(false, token);
}

void AdManager::SetupATT() {
    std::lock_guard lock(_locker);
    // Once: every pair added again would report each prompt once more.
    if (_ATTHandlersAdded) return;
    _ATTHandlersAdded = true;
    ATTrackingAuthorizationPlugin::AddOnUserInputShow(&AdManager::OnATTUserInputShow);
    ATTrackingAuthorizationPlugin::AddOnUserInputReceived(&AdManager::OnATTUserInputReceived);
}

void AdManager::OnATTUserInputShow() {
    {
        std::lock_guard lock(_locker);
        _ATTUserInputTimer = plat::Stopwatch::start_new(PromptClock());
    }
    try {
        analytics::AnalyticsWrapper::PostDataRequest(std::string(_ATTEventType));
    } catch (...) {
        // The prompt goes on whatever analytics does.
    }
}

void AdManager::OnATTUserInputReceived(ATTrackingManagerAuthorizationStatus status) {
    std::int32_t elapsedMS = 0;  // an answer without a shown prompt took no time we know of
    {
        std::lock_guard lock(_locker);
        if (_ATTUserInputTimer) {
            _ATTUserInputTimer->stop();
            elapsedMS = static_cast<std::int32_t>(_ATTUserInputTimer->elapsed_milliseconds());
        }
    }
    try {
        analytics::AnalyticsWrapper::PostDataResponse(std::string(_ATTEventType), StatusText(status), elapsedMS);
    } catch (...) {
        // As above.
    }
}

}  // namespace zarn::ads
