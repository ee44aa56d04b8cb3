/*
 * Drives an interstitial from Ready through Loading and Playing to Success or Failure. Play claims
 * the ad and starts the loading watch, then the provider's reports move the status on, and a close
 * or failure is queued on the dispatcher for the listener. Status and listener live in a shared
 * block, so a queued call can run after the ad itself is destroyed.
 */
#include "services/ads/abstract_interstitial.hpp"

#include "services/ads/ad_clock.hpp"
#include "services/ads/ad_object_dispatch.hpp"

namespace zarn::ads {

AbstractInterstitial::AbstractInterstitial(common::Log logger, std::shared_ptr<IInterstitialListener> listener,
                                           std::string placementName)
    : _shared(std::make_shared<Shared>()),
      _dispatcher(CurrentAdDispatcher()),
      _logger(std::move(logger)),
      _watch(AdClock()),
      _instanceID(InstanceIDCounter.fetch_add(1)),
      _placementName(std::move(placementName)) {
    _shared->Listener.store(std::move(listener));
}

void AbstractInterstitial::Play() {
    InterstitialStatus ready = InterstitialStatus::Ready;
    // The exchange is atomic, so of two simultaneous calls just one gets past it and presents the
    // ad.
    if (!_shared->Status.compare_exchange_strong(ready, InterstitialStatus::Loading)) {
        _logger.Error(plat::format("Cannot play interstitial when it isn't ready ID:{0} ", _instanceID) +
                      plat::format("ThreadID:{0}", CurrentThreadNumber()));
        return;
    }
    {
        // The lock is released before PresentAd: a provider that reports the ad shown from inside
        // that call takes the same non-recursive mutex and would deadlock.
        std::lock_guard lock(_watchLock);
        _watch.restart();
    }
    PresentAd();
}

void AbstractInterstitial::RemoveListener() { _shared->Listener.store(nullptr); }

void AbstractInterstitial::OnInterstitialShown() {
    _shared->Status.store(InterstitialStatus::Playing);
    std::lock_guard lock(_watchLock);
    _watch.stop();
    // Time from Play to shown: an ad that appears 850 ms after Play gives 850. It stays 0 until
    // then.
    _loadingTimeMS.store(static_cast<std::int64_t>(_watch.elapsed_milliseconds()));
}

void AbstractInterstitial::OnInterstitialClosed() {
    _shared->Status.store(InterstitialStatus::Success);
    // Saves a place in the dispatcher's small queue when nobody listens. The queued call loads the
    // listener again, as it may be removed meanwhile.
    if (!_shared->Listener.load()) return;
    EnqueueOnAdDispatcher(_dispatcher.get(), _logger, [shared = _shared] {
        if (const auto listener = shared->Listener.load()) listener->OnInterstitialClosed(shared->Status.load());
    });
}

void AbstractInterstitial::OnInterstitialFailure() {
    _logger.ErrorFormat("Interstitial Failure ID:{0} ThreadID:{1}", _instanceID, CurrentThreadNumber());
    _shared->Status.store(InterstitialStatus::Failure);
    if (!_shared->Listener.load()) return;
    EnqueueOnAdDispatcher(_dispatcher.get(), _logger, [shared = _shared] {
        if (const auto listener = shared->Listener.load()) listener->OnInterstitialWatchFailure();
    });
}

}  // namespace zarn::ads
