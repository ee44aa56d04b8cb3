#pragma once

#include <memory>

#include "core/engine/singleton.hpp"
#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "services/ads/ad_dispatcher.hpp"
#include "services/ads/ad_request.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/base_ad_service.hpp"

namespace zarn::ads {

// The scene component that drives the ads framework's main-thread work each frame: the
// dispatcher (one action), then the rewarded and the interstitial request service. One
// registered instance survives scene loads; a later one removes itself.
class AdRequestManager : public common::SingletonComponent<AdRequestManager> {
public:
    // The name of the object the ads manager makes for it.
    static constexpr std::string_view ObjectName = "AdRequestManager";

    // Keeps the logger, makes a new dispatcher and finds the two services among the registered
    // kinds (AdServiceKinds); a kind without a valid instance leaves its service out.
    void Init(const common::Log& logger);

    // ArgumentNullException for a null request; InvalidOperationException when the matching
    // service was not found (or Init has not run).
    void EnqueueRewardedAd(std::shared_ptr<AdRequest> request);
    void EnqueueInterstitial(std::shared_ptr<AdRequest> request);

    bool IsInitialized() const { return _initialized; }
    BaseAdService* RewardedService() const { return _rewardAdservice.get(); }
    BaseAdService* InterstitialService() const { return _interstitialAdService.get(); }
    const common::Log& Logger() const { return _logger; }

    // Made by Init; null before. Shared, so that an ad object reporting from another thread can
    // keep the one it was made with.
    std::shared_ptr<AdDispatcher> Dispatcher;
    // Raised with true when the application is paused and false when it resumes.
    AtomicEvent<bool> OnApplicationPauseEvent;

protected:
    void Initialize() override {}
    void InitializeForEditor() override {}
    void update() override;
    void on_app_pause(bool paused) override;

private:
    bool _initialized = false;
    std::unique_ptr<BaseAdService> _interstitialAdService;
    std::unique_ptr<BaseAdService> _rewardAdservice;
    common::Log _logger = common::Logs::Default();
};

}  // namespace zarn::ads
