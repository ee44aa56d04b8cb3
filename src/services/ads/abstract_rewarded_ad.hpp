#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "core/log/log.hpp"
#include "platform/base/time.hpp"
#include "services/ads/atomic_shared_ptr.hpp"
#include "services/ads/i_rewarded_ad_listener.hpp"
#include "services/ads/rewarded_ad_status.hpp"

namespace zarn::ads {

class AdDispatcher;
class Placement;

// One rewarded ad of a provider: its status and earned reward, and its end told to a listener on
// the main thread through the request manager's dispatcher. A provider may report from any
// thread: the status, the reward and the listener are atomic, and the dispatched call reads them
// when it runs (a listener removed after a close was enqueued is not called). Played once.
class AbstractRewardedAd {
public:
    AbstractRewardedAd(common::Log logger, std::shared_ptr<IRewardedAdListener> listener, std::string placementName);
    virtual ~AbstractRewardedAd() = default;
    AbstractRewardedAd(const AbstractRewardedAd&) = delete;
    AbstractRewardedAd& operator=(const AbstractRewardedAd&) = delete;

    virtual void Dispose() = 0;

    // Shows the ad when it is Ready and says so; otherwise logs why not and returns false.
    bool Play();
    void RemoveListener();

    RewardedAdStatus Status() const { return _shared->Status.load(); }
    bool IsActive() const {
        const RewardedAdStatus status = Status();
        return status == RewardedAdStatus::Playing || status == RewardedAdStatus::Success;
    }
    bool IsAdPlaying() const { return Status() == RewardedAdStatus::Playing; }
    const std::string& placementName() const { return _placementName; }
    // The reward earned so far; null before success.
    std::shared_ptr<const Placement> EarnedPlacement() const { return _shared->EarnedPlacement.load(); }
    std::int64_t LoadingTimeMS() const { return _loadingTimeMS.load(); }

protected:
    virtual void PresentAd() = 0;

    // What a concrete ad reports, from any thread.
    void OnRewardedAdShown();
    void OnRewardedAdSuccess(const Placement& placement);
    void OnRewardedAdClosed();
    void OnRewardedAdFailure();

    const common::Log& Logger() const { return _logger; }

private:
    struct Shared {
        std::atomic<RewardedAdStatus> Status{RewardedAdStatus::Ready};
        AtomicSharedPtr<IRewardedAdListener> Listener;
        AtomicSharedPtr<const Placement> EarnedPlacement;
    };

    std::shared_ptr<Shared> _shared;
    // The request manager's, taken when the ad is made (on the main thread), so that a reporting
    // thread never reads the manager.
    std::shared_ptr<AdDispatcher> _dispatcher;
    common::Log _logger;
    std::mutex _watchLock;
    plat::Stopwatch _watch;
    std::string _placementName;
    std::atomic<std::int64_t> _loadingTimeMS{0};
};

}  // namespace zarn::ads
