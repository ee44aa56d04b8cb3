#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine/singleton.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"
#include "services/ads/ad_request.hpp"
#include "services/ads/advertising_id_callback.hpp"
#include "services/ads/at_tracking_manager_authorization_status.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/client_capping_conditional_list.hpp"
#include "services/ads/impression_data.hpp"

namespace zarn::ads {

class AbstractInterstitial;
class AbstractRewardedAd;
class AdManagerAnalytics;
class AdUserData;
class IInterstitialListener;
class IRewardedAdListener;

// The ads framework's single entry point, created on first access.
//
// The tracking-authorization request is class-wide: it works without an initialised manager
// and is the one part of the framework the game uses (the ads consent screen's Continue).
class AdManager : public common::Singleton<AdManager> {
public:
    // Asks the device whether the app may track the player for advertising; on Android the
    // answer is ATTrackingManagerAuthorizationNotSupported. Call on the main thread; the caller
    // resumes there. force is not passed on. An already canceled token ends the task canceled.
    static plat::async::Task<ATTrackingManagerAuthorizationStatus> RequestATTrackingAuthorization(
        plat::async::CancellationToken token, bool force);

    // The instance side. Main thread, except where it says otherwise; every call marked
    // "needs Initialize" throws AdManagerNotInitialized before a successful Initialize. There is
    // no shutdown: the instance's state belongs to the engine it is used in and goes with it.
    //
    // Stores the logger and the user data (also when it refuses), then, once per engine: makes
    // the request manager, finds the one provider, reads the active configuration, runs the
    // adapter hooks around the provider's Initialize, links the provider's notifications and makes
    // the advertising-id helper. A refusal is logged and leaves the manager uninitialised; the
    // advertising-id helper's failure (a missing native class) propagates with the manager
    // initialised but without a helper.
    void Initialize(common::Log logger, std::shared_ptr<AdUserData> user, bool disableAutoAdLoading);
    bool IsInitialized() const;
    // Between the provider's any-ad-opened and any-ad-closed notifications; from any thread.
    bool IsAdPlaying() const;
    common::Log Logger() const;

    bool HasInterstitialReady(const std::string& placementName) const;
    bool HasRewardedVideoReady(const std::string& placementName) const;
    bool IsRewardedAdPlaying() const;

    // Needs Initialize.
    void RequestInterstitial(const std::string& placement, RequestType requestType, AdRequest::TokenSource tokenSource,
                             AdRequest::Callback responseCallback);
    // Needs Initialize; the new one replaces a ready one of the same placement.
    std::shared_ptr<AbstractInterstitial> CreateInterstitial(const std::string& placementName,
                                                             std::shared_ptr<IInterstitialListener> listener);
    // Needs Initialize; always true.
    bool Play(AbstractInterstitial& interstitial);
    // Needs Initialize; false when none of that placement is ready.
    bool PlayLoadedInterstitial(const std::string& placementName);
    // Capped before Initialize.
    bool IsInterstitialCapped(const std::string& placementName);

    void RequestRewardedAd(const std::string& placementName, RequestType requestType,
                           AdRequest::TokenSource tokenSource, AdRequest::Callback responseCallback);
    std::shared_ptr<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName,
                                                         std::shared_ptr<IRewardedAdListener> listener);
    bool Play(AbstractRewardedAd& rewardedAd);
    bool PlayLoadedRewardedVideo(const std::string& placementName);
    bool IsRewardedAdCapped(const std::string& placementName);

    // Capped before Initialize; else the configuration's client capping.
    bool IsPlacementClientCapped(ClientCappingConditionalList::AdUnit adUnit, const std::string& placementName);
    void SetUserConsent(bool consentGiven);
    void ValidateIntegration();

    // Needs Initialize. (true, true): the default id was delivered at once (no consent, or a child
    // user); (true, false): the native helper answers later on its own thread. InvalidOperation-
    // Exception when the helper is needed but could not be made at initialisation.
    std::pair<bool, bool> RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);

    // Handlers may be added and removed from any thread.
    AtomicEvent<>& OnAnyAdOpened();
    AtomicEvent<>& OnAnyAdClosed();
    AtomicEvent<const ImpressionData&>& OnAdImpressionSuccess();
    AtomicEvent<>& OnRewardedAdRequested();
    AtomicEvent<>& OnInterstitialAdRequested();
    AtomicEvent<std::int64_t>& OnRewardedAdLoaded();
    AtomicEvent<std::int64_t>& OnInterstitialAdLoaded();

    // Where the manager's analytics go (the analytics wrapper unless a test says otherwise).
    void UseAnalytics(std::shared_ptr<AdManagerAnalytics> analytics);

    // The instance's fields (of the running engine's manager).
    struct InstanceState;

private:
    friend class common::Singleton<AdManager>;
    AdManager() = default;
    // First access needs nothing more.
    void Initialize() override {}
    void InitializeForEditor() override {}

    std::shared_ptr<InstanceState> State() const;

    // The prompt's analytics handlers, added once for the process.
    static void SetupATT();
    static void OnATTUserInputShow();
    static void OnATTUserInputReceived(ATTrackingManagerAuthorizationStatus status);

    static constexpr std::string_view _ATTEventType = "att";
    // Guards the two below: the prompt's reports arrive on native threads.
    static inline std::mutex _locker;
    static inline std::optional<plat::Stopwatch> _ATTUserInputTimer;
    static inline bool _ATTHandlersAdded = false;
};

}  // namespace zarn::ads
