/*
 * Routes ad requests to a rewarded or an interstitial service and drives both from the engine's
 * frame update. Init must run first: it creates the dispatcher and looks up the services, either
 * of which may be missing. Each frame runs the dispatcher, then the services.
 */
#include "services/ads/ad_request_manager.hpp"

#include <exception>
#include <utility>

#include "platform/base/errors.hpp"
#include "services/ads/ad_service_kinds.hpp"

namespace zarn::ads {

// Running it again replaces the dispatcher; ads holding the earlier one keep an object this
// manager no longer updates.
void AdRequestManager::Init(const common::Log& logger) {
    _logger = logger;
    Dispatcher = std::make_shared<AdDispatcher>();
    _rewardAdservice = AdServiceKinds::Rewarded().FindValidInstance(logger);
    _interstitialAdService = AdServiceKinds::Interstitial().FindValidInstance(logger);
    if (_rewardAdservice) _rewardAdservice->SetLogger(logger);
    if (_interstitialAdService) _interstitialAdService->SetLogger(logger);
    _initialized = true;
}

namespace {

// A missing service throws here, at the request, since Init accepts finding none.
void EnqueueOn(BaseAdService* service, std::shared_ptr<AdRequest> request, const char* kind) {
    if (!request) throw plat::ArgumentNullException("request");
    if (!service)
        throw plat::InvalidOperationException(std::string("AdRequestManager has no ") + kind +
                                              " request service: none was found at Init.");
    service->EnqueueRequest(std::move(request));
}

}  // namespace

void AdRequestManager::EnqueueRewardedAd(std::shared_ptr<AdRequest> request) {
    EnqueueOn(_rewardAdservice.get(), std::move(request), "rewarded");
}

void AdRequestManager::EnqueueInterstitial(std::shared_ptr<AdRequest> request) {
    EnqueueOn(_interstitialAdService.get(), std::move(request), "interstitial");
}

void AdRequestManager::update() {
    // Dispatcher is null until Init has run.
    if (!_initialized) return;
    // One failing step is logged and the others still run this frame.
    try {
        Dispatcher->Update();
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
    for (BaseAdService* service : {_rewardAdservice.get(), _interstitialAdService.get()}) {
        if (!service) continue;
        // Caught per service, so a failing rewarded service doesn't cost the interstitial one its
        // update.
        try {
            service->Update();
        } catch (...) {
            _logger.Exception(std::current_exception());
        }
    }
}

void AdRequestManager::on_app_pause(bool paused) { OnApplicationPauseEvent.Raise(paused); }

}  // namespace zarn::ads
