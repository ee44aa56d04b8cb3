#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "core/log/log.hpp"
#include "platform/base/time.hpp"
#include "services/ads/atomic_shared_ptr.hpp"
#include "services/ads/i_interstitial_listener.hpp"
#include "services/ads/interstitial_status.hpp"

namespace zarn::ads {

class AdDispatcher;
// One interstitial of a provider: its status, and its end told to a listener on the main thread
// through the dispatcher of the request manager the ad was made under. A provider may report from any thread: the status and
// the listener are atomic, and the listener is read when the dispatched call runs, so one removed
// after a close was enqueued is not called. Played once.
class AbstractInterstitial {
public:
    static inline std::atomic<std::int32_t> InstanceIDCounter{0};

    AbstractInterstitial(common::Log logger, std::shared_ptr<IInterstitialListener> listener,
                         std::string placementName);
    virtual ~AbstractInterstitial() = default;
    AbstractInterstitial(const AbstractInterstitial&) = delete;
    AbstractInterstitial& operator=(const AbstractInterstitial&) = delete;

    virtual void Dispose() = 0;

    // Shows the ad when it is Ready; otherwise logs why not and does nothing.
    void Play();
    void RemoveListener();

    InterstitialStatus Status() const { return _shared->Status.load(); }
    bool IsActive() const { return Status() == InterstitialStatus::Playing; }
    const std::string& PlacementName() const { return _placementName; }
    std::int64_t LoadingTimeMS() const { return _loadingTimeMS.load(); }
    std::int32_t InstanceID() const { return _instanceID; }

protected:
    virtual void PresentAd() = 0;

    // What a concrete ad reports, from any thread.
    void OnInterstitialShown();
    void OnInterstitialClosed();
    void OnInterstitialFailure();

    const common::Log& Logger() const { return _logger; }

private:
    // What a dispatched call reads when it runs; it keeps this alive, not the ad.
    struct Shared {
        std::atomic<InterstitialStatus> Status{InterstitialStatus::Ready};
        AtomicSharedPtr<IInterstitialListener> Listener;
    };

    std::shared_ptr<Shared> _shared;
    // The request manager's, taken when the ad is made (on the main thread), so that a reporting
    // thread never reads the manager.
    std::shared_ptr<AdDispatcher> _dispatcher;
    common::Log _logger;
    std::mutex _watchLock;
    plat::Stopwatch _watch;
    std::int32_t _instanceID;
    std::string _placementName;
    std::atomic<std::int64_t> _loadingTimeMS{0};
};

}  // namespace zarn::ads
