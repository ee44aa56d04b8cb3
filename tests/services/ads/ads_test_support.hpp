#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/time.hpp"
#include "platform/native/advertising_id_helper_sim.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/ads/abstract_interstitial.hpp"
#include "services/ads/abstract_rewarded_ad.hpp"
#include "services/ads/ad_configuration.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/ad_manager_analytics.hpp"
#include "services/ads/ad_manager_provider.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/ads_registrations.hpp"
#include "services/ads/placement.hpp"
#include "services/ads/register_ad_configuration_types.hpp"
#include "services/ads/register_ad_types.hpp"
#include "support/recording_log_channel.hpp"

namespace zarn::ads::testing {

// Starts from the source directory set at build time; "ads" becomes tests/fixtures/content/ads
// below it.
inline std::filesystem::path AdsFixture(const char* name) {
    return std::filesystem::path(ZARN_SOURCE_DIR) / "tests/fixtures/content" / name;
}

// An interstitial whose reports the test plays; PresentAd only counts.
class TestInterstitial final : public AbstractInterstitial {
public:
    using AbstractInterstitial::AbstractInterstitial;
    void Dispose() override {}
    // PresentAd raises no event, so the test decides when, in what order and on which thread these
    // reports come.
    void Shown() { OnInterstitialShown(); }
    void Closed() { OnInterstitialClosed(); }
    void Failed() { OnInterstitialFailure(); }
    // Atomic so that the test can read the count while another thread presents.
    std::atomic<int> Presented{0};

protected:
    void PresentAd() override { ++Presented; }
};

// The rewarded counterpart. Success and closing are separate calls, so a test can close without a
// reward or play the two in either order.
class TestRewardedAd final : public AbstractRewardedAd {
public:
    using AbstractRewardedAd::AbstractRewardedAd;
    void Dispose() override {}
    void Shown() { OnRewardedAdShown(); }
    void Succeeded(const Placement& placement) { OnRewardedAdSuccess(placement); }
    void Closed() { OnRewardedAdClosed(); }
    void Failed() { OnRewardedAdFailure(); }
    std::atomic<int> Presented{0};

protected:
    void PresentAd() override { ++Presented; }
};

// What the listeners were told, in order, with the thread each call came on.
struct ListenerCalls {
    // Calls and Threads grow together in Add: entry i of one belongs to entry i of the other.
    std::vector<std::string> Calls;
    std::vector<std::thread::id> Threads;
    void Add(std::string call) {
        Calls.push_back(std::move(call));
        Threads.push_back(std::this_thread::get_id());
    }
};

class RecordingInterstitialListener final : public IInterstitialListener {
public:
    // Holds a reference, so the ListenerCalls must outlive the listener. Several listeners may
    // share one, which gives a single order across them.
    explicit RecordingInterstitialListener(ListenerCalls& calls) : _calls(calls) {}
    void OnInterstitialClosed(InterstitialStatus status) override {
        _calls.Add("closed " + std::string(plat::enum_name(status)));
    }
    void OnInterstitialWatchFailure() override { _calls.Add("watch failure"); }

private:
    ListenerCalls& _calls;
};

class RecordingRewardedListener final : public IRewardedAdListener {
public:
    explicit RecordingRewardedListener(ListenerCalls& calls) : _calls(calls) {}
    void OnRewardedAdClosed(RewardedAdStatus status, std::shared_ptr<const Placement> placement) override {
        // The placement is added only when there is one, so an expected string also shows whether
        // the listener received a placement.
        _calls.Add("closed " + std::string(plat::enum_name(status)) + (placement ? " " + placement->ToString() : ""));
    }
    void OnRewardedAdWatchFailure() override { _calls.Add("watch failure"); }

private:
    ListenerCalls& _calls;
};

// What the test provider was asked; one per test, reached by the providers the manager makes.
struct ProviderLog {
    std::vector<std::string> Calls;
    // The switches are read at the moment of each call, so a test can change them between calls.
    // ThrowOnConstruction is the exception in practice: it has to be set before the manager
    // constructs a provider.
    bool RewardedCapped = false;
    bool InterstitialCapped = false;
    bool ValidInstance = true;
    bool ThrowOnConstruction = false;
    bool CreateNothing = false;
    // Shared ownership keeps each created ad alive for the test even after the manager has let go
    // of it.
    std::vector<std::shared_ptr<TestInterstitial>> Interstitials;
    std::vector<std::shared_ptr<TestRewardedAd>> RewardedAds;
    // The provider the manager kept.
    class TestProvider* Provider = nullptr;
    // The provider's constructor receives only a logger, so the log cannot be passed in and is
    // found through this pointer. It does not own the log, which is a member of the fixture.
    static inline ProviderLog* Current = nullptr;
};

class TestProvider : public AdManagerProvider<AdConfiguration> {
public:
    explicit TestProvider(common::Log logger) : AdManagerProvider(std::move(logger)) {
        // Throws before Provider is set, so a failed construction leaves that pointer as it was.
        // Each successful construction overwrites it, including that of a derived provider.
        if (Log().ThrowOnConstruction) throw plat::InvalidOperationException("no network SDK here");
        Log().Provider = this;
    }
    // Dereferences Current without a check, so a provider may be used only between Boot and the
    // end of TearDown.
    static ProviderLog& Log() { return *ProviderLog::Current; }

    bool IsValidInstance() const override { return Log().ValidInstance; }
    std::shared_ptr<AdRequest> CreateRewardedAdRequest(const std::string& placementName, AdRequest::Callback callback,
                                                       AdRequest::TokenSource tokenSource,
                                                       RequestType requestType) override {
        // Passes its arguments straight into a plain AdRequest and logs nothing, so expected call
        // lists contain no entry for creating a request.
        return std::make_shared<AdRequest>(placementName, std::move(callback), std::move(tokenSource), requestType);
    }
    std::shared_ptr<AdRequest> CreateInterstitialAdRequest(const std::string& placementName,
                                                           AdRequest::Callback callback,
                                                           AdRequest::TokenSource tokenSource,
                                                           RequestType requestType) override {
        return std::make_shared<AdRequest>(placementName, std::move(callback), std::move(tokenSource), requestType);
    }
    bool IsRewardedAdCapped(const std::string& placementName) override {
        Log().Calls.push_back("IsRewardedAdCapped " + placementName);
        return Log().RewardedCapped;
    }
    bool IsInterstitialCapped(const std::string& placementName) override {
        Log().Calls.push_back("IsInterstitialCapped " + placementName);
        return Log().InterstitialCapped;
    }
    void SetUserConsent(bool consentGiven) override {
        Log().Calls.push_back(consentGiven ? "SetUserConsent true" : "SetUserConsent false");
    }
    std::shared_ptr<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName,
                                                         std::shared_ptr<IRewardedAdListener> listener) override {
        // Logged before the CreateNothing check, so an attempt that yields null still appears in
        // Calls.
        Log().Calls.push_back("CreateRewardedAd " + placementName);
        if (Log().CreateNothing) return nullptr;
        // The ad gets the null log, not the fixture's channel, so its own messages do not mix with
        // those a test checks.
        auto ad = std::make_shared<TestRewardedAd>(common::Log::Null(), std::move(listener), placementName);
        Log().RewardedAds.push_back(ad);
        return ad;
    }
    std::shared_ptr<AbstractInterstitial> CreateInterstitial(const std::string& placementName,
                                                             std::shared_ptr<IInterstitialListener> listener) override {
        Log().Calls.push_back("CreateInterstitial " + placementName);
        if (Log().CreateNothing) return nullptr;
        auto ad = std::make_shared<TestInterstitial>(common::Log::Null(), std::move(listener), placementName);
        Log().Interstitials.push_back(ad);
        return ad;
    }
    void ValidateIntegration() override { Log().Calls.push_back("ValidateIntegration"); }

    // The notifications a network would raise.
    void RaiseRewardedLoaded(std::int64_t ms) { OnRewardedVideoLoaded.Raise(ms); }
    // The Raise methods trigger the provider's own events, so whatever subscribed to them reacts
    // as it would to a network's notification.
    void RaiseInterstitialLoaded(std::int64_t ms) { OnInterstitialLoaded.Raise(ms); }
    void RaiseRewardedRequested() { OnRewardedVideoRequest.Raise(); }
    void RaiseInterstitialRequested() { OnInterstitialRequest.Raise(); }
    void Closed() { OnRewardedAdClosed(); }
    AdConfiguration* KeptConfiguration() const { return Configuration(); }

protected:
    void InitializeInternal(std::shared_ptr<AdUserData> /*userData*/, bool disableAutoAdLoading) override {
        // Records how automatic loading was requested; the user data is ignored, so tests cannot
        // check it through this entry.
        Log().Calls.push_back(disableAutoAdLoading ? "InitializeInternal autoload off" : "InitializeInternal");
    }
};

// A second valid kind, for discovery to find two.
class OtherTestProvider final : public TestProvider {
public:
    using TestProvider::TestProvider;
};

// The analytics posts of the manager, and a switch to make them fail.
class RecordingAdAnalytics final : public AdManagerAnalytics {
public:
    void PostAdLoadedEvent(const std::string& adUnit, std::int32_t timeMS) override {
        Add("loaded " + adUnit + " " + std::to_string(timeMS));
    }
    void PostAdRequestedEvent(const std::string& adUnit) override { Add("requested " + adUnit); }
    void PostAdImpressionEvent(const analytics::AdImpressionData& data) override {
        {
            // The inner scope ends the lock before Add takes the same mutex again. std::mutex is
            // not recursive, so holding it across that call would hang. The data is stored even
            // when Add then throws because Fail is set.
            std::lock_guard lock(_mutex);
            Impressions.push_back(data);
        }
        Add("impression " + data.Placement);
    }
    void UpdateIDFA(const std::string& advertisingId) override {
        {
            // Same pattern: the calling thread is noted under the lock, which is released before
            // Add.
            std::lock_guard lock(_mutex);
            IDFAThreads.push_back(std::this_thread::get_id());
        }
        Add("idfa " + advertisingId);
    }
    std::vector<std::string> Posts() const {
        // Returns a copy made under the lock, so the caller can go through it while other threads
        // keep posting.
        std::lock_guard lock(_mutex);
        return _posts;
    }

    std::atomic<bool> Fail{false};
    // Filled under _mutex but read directly by tests, so read these two vectors once no post can
    // still be running.
    std::vector<analytics::AdImpressionData> Impressions;
    std::vector<std::thread::id> IDFAThreads;

private:
    void Add(std::string post) {
        // Throws before anything is stored, so Posts() lists only the posts that went through. The
        // failed post's text is carried in the exception message.
        if (Fail) throw plat::InvalidOperationException("analytics is down: " + post);
        std::lock_guard lock(_mutex);
        _posts.push_back(std::move(post));
    }
    mutable std::mutex _mutex;
    std::vector<std::string> _posts;
};

// Builds the shared record that Initialize takes. Purchases are 0 and the creation date is a
// default DateTime, so tests that depend on either must set it themselves.
inline std::shared_ptr<AdUserData> User(std::int32_t age, bool consent, std::string id = "player-1",
                                        std::int32_t level = 0) {
    return std::make_shared<AdUserData>(std::move(id), level, age, 0, consent, plat::DateTime());
}

// An engine in virtual time over the ads fixture content (an ad configuration and an adapter
// list), the ads registrations back to the framework's own, the manager's analytics recorded.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { Boot("ads"); }
    void TearDown() override {
        // The engine goes first, while Current still points at the log, so a provider called
        // during shutdown can still write to it.
        harness.reset();
        ResetAdsRegistrations();
        ProviderLog::Current = nullptr;
    }

    // The device's advertising-id helper is there unless a test says otherwise.
    void Boot(const char* fixture, bool withAdvertisingIdHelper = true) {
        // Boot may be called again inside a test to switch fixtures, so it first takes down the
        // engine that SetUp started. On the first call there is no engine and the reset does
        // nothing.
        harness.reset();
        ResetAdsRegistrations();
        // Clears recorded calls, kept ads and switches alike. A switch set before a second Boot is
        // lost and has to be set again.
        providers = ProviderLog{};
        ProviderLog::Current = &providers;
        plat::testing::HarnessOptions options;
        options.content_root = AdsFixture(fixture);
        // Both sets of types are registered through the options, so they are known to the engine
        // that reads the fixture content.
        options.register_types = [](plat::TypeRegistry& registry) {
            RegisterAdRecordTypes(registry);
            RegisterAdConfigurationTypes(registry);
        };
        harness.emplace(options);
        if (withAdvertisingIdHelper) plat::native::AdvertisingIdHelperSim::install(harness->engine());
        // A new recorder for each boot, so posts from an earlier one do not carry over. It is
        // given to the manager after the engine is up and before the test can initialise it.
        analytics = std::make_shared<RecordingAdAnalytics>();
        Manager().UseAnalytics(analytics);
    }

    static AdManager& Manager() { return AdManager::Instance(); }
    common::Log Logger() const { return common::Log(channel); }
    // Initialises with the test provider registered.
    void InitializeWithProvider(std::shared_ptr<AdUserData> user = User(20, true), bool disableAutoAdLoading = false) {
        // Added before Initialize so that there is a provider to find. Switches that affect
        // construction must be set on providers before calling this. The default user is 20 with
        // consent, old enough for that consent to count.
        AdProviders().Add<TestProvider>();
        Manager().Initialize(Logger(), std::move(user), disableAutoAdLoading);
    }

    // Boot does not replace the channel, so messages logged before a second Boot are still in it.
    std::shared_ptr<zarn::testing::RecordingLogChannel> channel =
        std::make_shared<zarn::testing::RecordingLogChannel>();
    ProviderLog providers;
    std::shared_ptr<RecordingAdAnalytics> analytics;
    // Optional so that Boot can destroy and rebuild the engine. Declared last, it is also
    // destroyed first, before the log and the analytics it may still reach.
    std::optional<plat::testing::EngineHarness> harness;
};

}  // namespace zarn::ads::testing
