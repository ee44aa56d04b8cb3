/*
 * Runs a rewarded ad from Play to its close, keeping the reward apart from the end of the ad. A
 * success report stores the placement and status without telling anyone; the later close queues
 * the call that hands both to the listener. That call holds the shared block rather than the ad,
 * so the ad may be gone by then.
 */
#include "services/ads/abstract_rewarded_ad.hpp"

#include "services/ads/ad_clock.hpp"
#include "services/ads/ad_object_dispatch.hpp"
#include "services/ads/placement.hpp"

namespace zarn::ads {

AbstractRewardedAd::AbstractRewardedAd(common::Log logger, std::shared_ptr<IRewardedAdListener> listener,
                                       std::string placementName)
    : _shared(std::make_shared<Shared>()),
      _dispatcher(CurrentAdDispatcher()),
      _logger(std::move(logger)),
      _watch(AdClock()),
      _placementName(std::move(placementName)) {
    _shared->Listener.store(std::move(listener));
}

// True means presentation was started, not that the ad appeared: a later failure arrives through
// OnRewardedAdFailure.
bool AbstractRewardedAd::Play() {
    RewardedAdStatus ready = RewardedAdStatus::Ready;
    if (!_shared->Status.compare_exchange_strong(ready, RewardedAdStatus::Loading)) {
        _logger.Error("Cannot play rewarded ad when it isn't ready");
        return false;
    }
    {
        // Held for the restart alone, since PresentAd may lead straight to OnRewardedAdShown,
        // which locks the same mutex.
        std::lock_guard lock(_watchLock);
        _watch.restart();
    }
    PresentAd();
    return true;
}

void AbstractRewardedAd::RemoveListener() { _shared->Listener.store(nullptr); }

void AbstractRewardedAd::OnRewardedAdShown() {
    _shared->Status.store(RewardedAdStatus::Playing);
    std::lock_guard lock(_watchLock);
    _watch.stop();
    _loadingTimeMS.store(static_cast<std::int64_t>(_watch.elapsed_milliseconds()));
}

// The placement is copied, so the provider's reference need only last for this call.
void AbstractRewardedAd::OnRewardedAdSuccess(const Placement& placement) {
    // The reward before the status: a close that sees Success also sees what was earned.
    _shared->EarnedPlacement.store(std::make_shared<const Placement>(placement));
    _shared->Status.store(RewardedAdStatus::Success);
}

void AbstractRewardedAd::OnRewardedAdClosed() {
    // Closed before its success: the reward was not earned.
    RewardedAdStatus playing = RewardedAdStatus::Playing;
    // Only Playing becomes Failure. A plain store would turn a Success already reported into a
    // lost reward.
    _shared->Status.compare_exchange_strong(playing, RewardedAdStatus::Failure);
    if (!_shared->Listener.load()) return;
    // Status and reward are read when the call runs, so a success reported after the close but
    // before that moment still reaches the listener.
    EnqueueOnAdDispatcher(_dispatcher.get(), _logger, [shared = _shared] {
        if (const auto listener = shared->Listener.load())
            listener->OnRewardedAdClosed(shared->Status.load(), shared->EarnedPlacement.load());
    });
}

// Overwrites whatever status was there, but leaves a placement stored earlier in place.
void AbstractRewardedAd::OnRewardedAdFailure() {
    _shared->Status.store(RewardedAdStatus::Failure);
    if (!_shared->Listener.load()) return;
    EnqueueOnAdDispatcher(_dispatcher.get(), _logger, [shared = _shared] {
        if (const auto listener = shared->Listener.load()) listener->OnRewardedAdWatchFailure();
    });
}

}  // namespace zarn::ads
