/*
 * Turns each request and each ad into a simulated one, reading the current EditorAdConfiguration
 * at every call, or defaults when there is none. Creating a request raises the manager's request
 * event and wraps the caller's callback, so that a successful load raises the loaded event before
 * the caller hears the answer. Created ads are owned in `_alive`; the close callback given to the
 * ad reports the close to the manager, then moves the ad to `_closed`, which the next created ad
 * empties.
 */
#pragma once

// The development ad provider: simulated interstitials and rewarded ads over the running game,
// configured by an EditorAdConfiguration. Test code: the game ships no provider.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/native/advertising_id_helper_sim.hpp"
#include "services/ads/ad_manager_provider.hpp"
#include "services/ads/ad_service_kinds.hpp"
#include "services/ads/ads_registrations.hpp"
#include "services/ads/editor_ad_configuration.hpp"
#include "services/ads/editor_interstitial.hpp"
#include "services/ads/editor_interstitial_request.hpp"
#include "services/ads/editor_rewarded_ad.hpp"
#include "services/ads/editor_rewarded_ad_request.hpp"
#include "support/development_ad_services.hpp"

namespace zarn::ads::testing {

class DevelopmentAdProvider final : public AdManagerProvider<EditorAdConfiguration> {
public:
    explicit DevelopmentAdProvider(common::Log logger) : AdManagerProvider(std::move(logger)) {}

    bool IsValidInstance() const override { return true; }

    std::shared_ptr<AdRequest> CreateRewardedAdRequest(const std::string& placementName, AdRequest::Callback callback,
                                                       AdRequest::TokenSource tokenSource,
                                                       RequestType requestType) override {
        // Raised before the request object exists, so it counts what was asked for, whatever the
        // load later answers.
        OnRewardedVideoRequest.Raise();
        // The `true` makes a success raise OnRewardedVideoLoaded; the interstitial request passes
        // `false` for the other event.
        return std::make_shared<EditorRewardedAdRequest>(placementName, Loaded(std::move(callback), true),
                                                         std::move(tokenSource), requestType, Retries(),
                                                         RewardedConfig());
    }
    std::shared_ptr<AdRequest> CreateInterstitialAdRequest(const std::string& placementName,
                                                           AdRequest::Callback callback,
                                                           AdRequest::TokenSource tokenSource,
                                                           RequestType requestType) override {
        OnInterstitialRequest.Raise();
        return std::make_shared<EditorInterstitialRequest>(placementName, Loaded(std::move(callback), false),
                                                           std::move(tokenSource), requestType, Retries(),
                                                           InterstitialConfig());
    }

    // Asks the configuration anew on each call, so a changed cap shows at once; without a
    // configuration the default one answers.
    bool IsRewardedAdCapped(const std::string& placementName) override {
        return RewardedConfig().IsAdPlacementCapped(placementName);
    }
    bool IsInterstitialCapped(const std::string& placementName) override {
        return InterstitialConfig().IsAdPlacementCapped(placementName);
    }
    // Kept only for ConsentGiven() to hand back: no request or ad made here looks at it.
    void SetUserConsent(bool consentGiven) override { _consentGiven = consentGiven; }
    bool ConsentGiven() const { return _consentGiven; }

    std::shared_ptr<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName,
                                                         std::shared_ptr<IRewardedAdListener> listener) override {
        // A copy, so the ad gets its durations and failure rate as they stand at its creation.
        const RewardedAdRequestConfiguration c = RewardedConfig();
        // The close callback must be built before the ad it names exists, so it captures this
        // empty box, filled once the ad is made. The pointer inside is weak: a shared one would
        // have the ad own itself through its callback and never be freed.
        auto self = std::make_shared<std::weak_ptr<void>>();
        auto ad = std::make_shared<EditorRewardedAd>(
            Logger(), std::move(listener), placementName, static_cast<float>(c.WatchDuration()), c.AdOpenDelay(),
            static_cast<float>(c.AdClosedDelay()), c.WatchFailureRate(), c.WatchFailureType(), SortOrder(), nullptr,
            [this, self, alive = std::weak_ptr<const bool>(_lifetime)] {
                // Must come before any use of `this`: once the provider is destroyed `_lifetime`
                // has expired, and the close does nothing here.
                if (alive.expired()) return;
                OnRewardedAdClosed();
                // Runs after the manager's close handling, so an ad created during that handling
                // clears `_closed` while this one is still in `_alive`.
                Release(self->lock());
            });
        *self = ad;
        // Ownership starts here, so the returned pointer may be dropped while the ad is playing.
        Keep(ad);
        return ad;
    }
    std::shared_ptr<AbstractInterstitial> CreateInterstitial(const std::string& placementName,
                                                             std::shared_ptr<IInterstitialListener> listener) override {
        const InterstitialRequestConfiguration c = InterstitialConfig();
        // Same box and lifetime check as in CreateRewardedAd: empty until the ad exists, and weak
        // so that the ad does not own itself.
        auto self = std::make_shared<std::weak_ptr<void>>();
        auto ad = std::make_shared<EditorInterstitial>(
            Logger(), std::move(listener), placementName, static_cast<float>(c.WatchDuration()), c.AdClosedDelay(),
            c.WatchFailureRate(), SortOrder(), nullptr, [this, self, alive = std::weak_ptr<const bool>(_lifetime)] {
                if (alive.expired()) return;
                OnInterstitialClosed();
                Release(self->lock());
            });
        *self = ad;
        Keep(ad);
        return ad;
    }

    // Registers the provider and its request services, and gives the engine the device's native
    // advertising-id helper that the manager's initialisation makes; ResetAdsRegistrations undoes
    // the registrations.
    static void Register(plat::Engine& engine) {
        plat::native::AdvertisingIdHelperSim::install(engine);
        AdProviders().Add<DevelopmentAdProvider>();
        AdServiceKinds::Rewarded().Add<DevelopmentRewardedAdService>();
        AdServiceKinds::Interstitial().Add<DevelopmentInterstitialAdService>();
    }

protected:
    // Nothing to prepare: the configuration is read when a request or an ad is made, and both
    // arguments are ignored.
    void InitializeInternal(std::shared_ptr<AdUserData> /*userData*/, bool /*disableAutoAdLoading*/) override {}

private:
    // Returned by value, with a default-constructed one when Configuration() is null, so callers
    // need no null check.
    RewardedAdRequestConfiguration RewardedConfig() const {
        const EditorAdConfiguration* c = Configuration();
        return c ? c->RewardedAdRequestConfig() : RewardedAdRequestConfiguration{};
    }
    InterstitialRequestConfiguration InterstitialConfig() const {
        const EditorAdConfiguration* c = Configuration();
        return c ? c->InterstitialRequestConfig() : InterstitialRequestConfiguration{};
    }
    // 10 retries when there is no configuration.
    std::int32_t Retries() const {
        const EditorAdConfiguration* c = Configuration();
        return c ? c->MaxAdRequestRetries() : 10;
    }
    std::int32_t SortOrder() const {
        const EditorAdConfiguration* c = Configuration();
        return c ? c->EditorAdCanvasSortOrder() : 0;
    }

    // A loaded ad tells the manager how long it took, before the caller hears of it.
    AdRequest::Callback Loaded(AdRequest::Callback callback, bool rewarded) {
        return [this, callback = std::move(callback), rewarded](const AdResponse& response) {
            // A failed or timed-out load raises no event; only the caller's callback learns of it.
            if (response.Status == ResponseStatus::Success)
                (rewarded ? OnRewardedVideoLoaded : OnInterstitialLoaded).Raise(response.ElapsedTimeMS);
            // The callback may be empty, as for a caller that only wants the event.
            if (callback) callback(response);
        };
    }

    // An ad lives until it closed, also when its caller let go of it once it was played; a closed
    // one is let go of at the next ad, not inside its own close.
    void Keep(std::shared_ptr<void> ad) {
        // Example: ad A closes and moves from `_alive` to `_closed`; creating ad B then drops A
        // here and leaves B alone in `_alive`.
        _closed.clear();
        _alive.push_back(std::move(ad));
    }
    void Release(const std::shared_ptr<void>& ad) {
        // Does nothing for an ad that is no longer in `_alive`, such as one closed twice, or for
        // null, since the list holds no null entries.
        for (auto it = _alive.begin(); it != _alive.end(); ++it) {
            if (*it != ad) continue;
            // Moved before the erase, so the ad keeps an owner throughout its close callback. The
            // erase invalidates `it`, hence the return right after it.
            _closed.push_back(std::move(*it));
            _alive.erase(it);
            return;
        }
    }

    bool _consentGiven = false;
    // Held as void so that rewarded ads and interstitials share one list; shared_ptr still
    // destroys each as its real type.
    std::vector<std::shared_ptr<void>> _alive, _closed;
    // An ad its caller still holds may close after the provider is gone.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace zarn::ads::testing
