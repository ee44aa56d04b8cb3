#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "services/ads/ad_request.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/impression_data.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::ads {

class AbstractInterstitial;
class AbstractRewardedAd;
class AdConfiguration;
class AdUserData;
class IInterstitialListener;
class IRewardedAdListener;

// The contract of an ad-network provider. The framework finds the one valid provider among the
// ads registrations when the manager initialises, constructed with the manager's logger.
//
// The any-ad and impression events are shared by all providers; the loaded and requested events
// belong to each. Handlers may be added and removed from any thread.
class BaseAdManagerProvider : public common::IInstanceValidator {
public:
    explicit BaseAdManagerProvider(common::Log logger) : _logger(std::move(logger)) {}
    ~BaseAdManagerProvider() override = default;
    BaseAdManagerProvider(const BaseAdManagerProvider&) = delete;
    BaseAdManagerProvider& operator=(const BaseAdManagerProvider&) = delete;

    static inline AtomicEvent<> OnAnyAdPlayedAction;
    static inline AtomicEvent<> OnAnyAdClosedAction;
    static inline AtomicEvent<> OnAnyInterstitialOpened;
    static inline AtomicEvent<> OnAnyInterstitialClosed;
    static inline AtomicEvent<const ImpressionData&> OnImpressionDataSuccess;

    AtomicEvent<std::int64_t> OnRewardedVideoLoaded;
    AtomicEvent<std::int64_t> OnInterstitialLoaded;
    AtomicEvent<> OnRewardedVideoRequest;
    AtomicEvent<> OnInterstitialRequest;

    using HandlerId = AtomicEvent<>::HandlerId;
    // A handler added to two shared events: the interstitial one and the any-ad one.
    struct PairedHandlerId {
        HandlerId Interstitial = 0;
        HandlerId AnyAd = 0;
    };

    // The accessors the manager links through; each id removes what its add added.
    static PairedHandlerId AddOnAnyAdOpened(std::function<void()> handler);
    static void RemoveOnAnyAdOpened(PairedHandlerId id);
    static PairedHandlerId AddOnAnyAdClosed(std::function<void()> handler);
    static void RemoveOnAnyAdClosed(PairedHandlerId id);
    static HandlerId AddOnImpressionSuccess(std::function<void(const ImpressionData&)> handler);
    static void RemoveOnImpressionSuccess(HandlerId id);
    HandlerId AddOnRewardedAdLoaded(std::function<void(std::int64_t)> handler);
    void RemoveOnRewardedAdLoaded(HandlerId id);
    HandlerId AddOnInterstitialAdLoaded(std::function<void(std::int64_t)> handler);
    void RemoveOnInterstitialAdLoaded(HandlerId id);
    HandlerId AddOnRewardedVideoRequested(std::function<void()> handler);
    void RemoveOnRewardedVideoRequested(HandlerId id);
    HandlerId AddOnInterstitialAdRequested(std::function<void()> handler);
    void RemoveOnInterstitialAdRequested(HandlerId id);

    bool IsValidInstance() const override = 0;
    virtual void Initialize(AdConfiguration* configuration, std::shared_ptr<AdUserData> userData,
                            bool disableAutoAdLoading) = 0;
    virtual std::shared_ptr<AdRequest> CreateRewardedAdRequest(const std::string& placementName,
                                                               AdRequest::Callback callback,
                                                               AdRequest::TokenSource tokenSource,
                                                               RequestType requestType) = 0;
    virtual std::shared_ptr<AdRequest> CreateInterstitialAdRequest(const std::string& placementName,
                                                                   AdRequest::Callback callback,
                                                                   AdRequest::TokenSource tokenSource,
                                                                   RequestType requestType) = 0;
    virtual void SetupSegmentReceivedListener(std::function<void(const std::string&)> listener) = 0;
    virtual void ForceUserDataSet(const std::string& dataSetName) = 0;
    virtual bool IsRewardedAdCapped(const std::string& placementName) = 0;
    virtual bool IsInterstitialCapped(const std::string& placementName) = 0;
    virtual void SetUserConsent(bool consentGiven) = 0;
    virtual std::shared_ptr<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName,
                                                                 std::shared_ptr<IRewardedAdListener> listener) = 0;
    virtual std::shared_ptr<AbstractInterstitial> CreateInterstitial(
        const std::string& placementName, std::shared_ptr<IInterstitialListener> listener) = 0;
    virtual void ValidateIntegration() {}

    // Hands a new request to the request manager's interstitial or rewarded service.
    void RequestInterstitial(const std::string& placement, AdRequest::TokenSource tokenSource,
                             AdRequest::Callback callback, RequestType requestType);
    void RequestRewardedAd(const std::string& placementName, AdRequest::Callback callback,
                           AdRequest::TokenSource tokenSource, RequestType requestType);
    // Always true.
    bool Play(AbstractInterstitial& interstitial);
    bool Play(AbstractRewardedAd& rewardedAd);

    bool IsAnyRewardedAdPlaying() const { return _isAnyRewardedAdPlaying.load(); }
    const std::shared_ptr<AdUserData>& UserData() const { return _userData; }

protected:
    // For concrete providers to call when an ad closed.
    void OnRewardedAdClosed();
    void OnInterstitialClosed();

    const common::Log& Logger() const { return _logger; }
    void SetUserData(std::shared_ptr<AdUserData> userData) { _userData = std::move(userData); }

private:
    common::Log _logger;
    std::shared_ptr<AdUserData> _userData;
    std::atomic<bool> _isAnyRewardedAdPlaying{false};
};

}  // namespace zarn::ads
