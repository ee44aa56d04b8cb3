// The ads manager: provider discovery, initialisation and its refusals, the calls that need it,
// capping, adapter hooks, the ready lists, and the provider's notifications with their
// analytics.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "services/ads/ad_manager_not_initialized.hpp"
#include "services/ads/ad_request_manager.hpp"
#include "services/ads/ads_test_support.hpp"
#include "services/ads/client_capping_conditional.hpp"
#include "services/ads/client_capping_conditional_list.hpp"

// The fixture is named after the class it tests, so it lives beside the ads namespace.
namespace zarn::ads_test {

using namespace zarn::ads;
using namespace zarn::ads::testing;

// Outside an anonymous namespace: their names show in the log lines.
class InvalidTestProvider final : public TestProvider {
public:
    using TestProvider::TestProvider;
    // Discovery can construct this kind but has to pass over it, so a valid provider registered
    // beside it still counts as the only one.
    bool IsValidInstance() const override { return false; }
};

class ThrowingTestProvider final : public TestProvider {
public:
    // The TestProvider part is already built when the body throws, so discovery has to survive an
    // exception from a constructor. The message reappears at the end of the expected log line.
    explicit ThrowingTestProvider(common::Log logger) : TestProvider(std::move(logger)) {
        throw plat::InvalidOperationException("no network SDK here");
    }
};

// Hooks are registered by type and not as objects, so a test can't hand them a place to record
// into; they share this list instead. It outlives a single test, so a test that uses it clears it
// first.
static std::vector<std::string> hookCalls;

// Implements both interfaces, so a single registration has to be called in both phases.
class BothHooks final : public IAdapterOnPreInit, public IAdapterOnPostInit {
public:
    void OnPreInit(const std::shared_ptr<AdUserData>& user) override {
        hookCalls.push_back("both pre " + user->UserId);
    }
    void OnPostInit(const std::shared_ptr<AdUserData>&) override { hookCalls.push_back("both post"); }
};
class PostHook final : public IAdapterOnPostInit {
public:
    void OnPostInit(const std::shared_ptr<AdUserData>&) override { hookCalls.push_back("post"); }
};
class PreHook final : public IAdapterOnPreInit {
public:
    void OnPreInit(const std::shared_ptr<AdUserData>&) override { hookCalls.push_back("pre"); }
};

// Gives the same answer for as long as it lives, so a capping result can be traced to the rule
// that caused it.
class FixedRule final : public ClientCappingConditional {
public:
    explicit FixedRule(bool capped) : _capped(capped) {}
    bool IsPlacementCapped() const override { return _capped; }

private:
    bool _capped;
};

namespace {

class AdManager : public AdsTest {};

// Finds the object by its name, so it tells whether initialisation got as far as creating the
// request manager's scene object.
bool HasRequestManagerObject(plat::Engine& engine) {
    for (plat::SceneObject* object : engine.find_objects_of_type<plat::SceneObject>(true))
        if (object->name() == "AdRequestManager") return true;
    return false;
}

TEST_F(AdManager, FindsExactlyOneValidProviderOrStopsWithTheReason) {
    // errors holds just the lines the provider search adds; the loop puts the request manager's
    // two lines in front of them.
    struct Case {
        const char* name;
        std::function<void()> registerKinds;
        bool initialized;
        std::vector<std::string> errors;
    };
    const std::string test = "zarn::ads::testing::TestProvider";
    const std::string other = "zarn::ads::testing::OtherTestProvider";
    const Case cases[] = {
        {"none", [] {}, false, {"error: Could not find any valid provider!", "error: No provider found. Abort!"}},
        {"one", [] { AdProviders().Add<TestProvider>(); }, true, {}},
        {"two",
         [] {
             AdProviders().Add<TestProvider>();
             AdProviders().Add<OtherTestProvider>();
         },
         false,
         {"error: We found multiple valid providers. This should not happen. The found types are:", "error: " + test,
          "error: " + other, "error: No provider found. Abort!"}},
        {"an invalid one beside a valid one",
         [] {
             AdProviders().Add<InvalidTestProvider>();
             AdProviders().Add<TestProvider>();
         },
         true,
         {}},
        {"a throwing one beside a valid one",
         [] {
             AdProviders().Add<ThrowingTestProvider>();
             AdProviders().Add<TestProvider>();
         },
         true,
         {"error: Exception while creating instance of type zarn::ads_test::ThrowingTestProvider. no network SDK "
          "here"}},
    };
    // The request manager's discovery of its two services comes first; their base kinds are never
    // valid, and each says so.
    const std::vector<std::string> servicesNotFound(2, "error: Could not find any valid provider!");
    for (const Case& c : cases) {
        // Booting anew for each case drops the kinds the case before registered. Otherwise "two"
        // would leave two valid providers behind and the cases after it would fail.
        Boot("ads");
        // The kinds must be registered before Initialize, because the search for a provider runs
        // inside it.
        c.registerKinds();
        Manager().Initialize(Logger(), User(20, true), false);
        EXPECT_EQ(Manager().IsInitialized(), c.initialized) << c.name;
        // The lists are compared whole, so an extra or reordered error fails too. "one" expects
        // the 2 service lines alone, "two" expects 2 + 4 = 6.
        std::vector<std::string> expected = servicesNotFound;
        expected.insert(expected.end(), c.errors.begin(), c.errors.end());
        EXPECT_EQ(channel->Starting("error: "), expected) << c.name;
        // A manager that isn't initialised calls every placement capped, while the test provider
        // caps nothing by default, so the answer is the exact opposite of the initialised flag.
        EXPECT_EQ(Manager().IsInterstitialCapped("between_runs"), !c.initialized) << c.name;
        channel->Forget();
    }
}

TEST_F(AdManager, ASecondInitializeOnlyReplacesLoggerAndUserData) {
    InitializeWithProvider(User(20, true), false);
    ASSERT_TRUE(Manager().IsInitialized());
    // A channel of its own shows which logger is in use: the warning about the second call already
    // arrives here, so the logger is replaced before the warning is written.
    auto second = std::make_shared<zarn::testing::RecordingLogChannel>();
    Manager().Initialize(common::Log(second), User(15, true, "player-2"), true);
    EXPECT_EQ(second->All(), (std::vector<std::string>{"warning: Cannot initialize the ad system twice"}));
    EXPECT_EQ(providers.Calls, (std::vector<std::string>{"InitializeInternal"})) << "the provider initialised once";
    EXPECT_EQ(&Manager().Logger().Channel(), second.get());

    // The auto-load flag stays the first one's: a rewarded request posts nothing.
    providers.Provider->RaiseRewardedRequested();
    EXPECT_TRUE(analytics->Posts().empty());
    // The user data is the second one's: a 15-year-old gets the default id at once.
    EXPECT_EQ(Manager().RequestAdvertisingIdentifierAsync(nullptr), std::make_pair(true, true));
}

TEST_F(AdManager, MissingOrInvalidUserDataIsRefusedBeforeAnythingIsMade) {
    AdProviders().Add<TestProvider>();
    struct Case {
        std::shared_ptr<AdUserData> user;
        std::vector<std::string> lines;
    };
    // Null user data stops at once with one line. An age of 201, the first value above the limit,
    // logs two: the reason, then the refusal.
    const Case cases[] = {
        {nullptr, {"error: You must pass user data when initializing the ad manager."}},
        {User(201, true),
         {"error: Age must be between 0 and 200", "error: Invalid user data given. Check logs for more info."}},
    };
    // Both refusals and the successful try below run on the same engine without a boot in between,
    // so a refusal must leave nothing behind that blocks a later call.
    for (const Case& c : cases) {
        Manager().Initialize(Logger(), c.user, false);
        EXPECT_FALSE(Manager().IsInitialized());
        EXPECT_EQ(channel->All(), c.lines);
        channel->Forget();
    }
    // Checking the scene as well as the flag shows that user data is examined before the request
    // manager's object is created and before the provider is called.
    EXPECT_FALSE(HasRequestManagerObject(harness->engine()));
    EXPECT_TRUE(providers.Calls.empty());

    // A refusal may be retried.
    Manager().Initialize(Logger(), User(20, true), false);
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_TRUE(HasRequestManagerObject(harness->engine()));
    EXPECT_TRUE(channel->Has("info: Initializing Ad Manager"));
}

TEST_F(AdManager, WithoutAConfigurationInitialisationStops) {
    Boot("ads_without_adapters");
    // A provider is registered here, so the missing configuration alone stops the initialisation.
    // It does so before the provider's own initialisation, which is why no call is recorded.
    InitializeWithProvider();
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_TRUE(channel->Has("error: Unable to get active configuration"));
    EXPECT_TRUE(providers.Calls.empty());
}

TEST_F(AdManager, EveryCallThatNeedsInitialisationThrowsBeforeIt) {
    // These ads are built directly because the manager's Create calls throw too until it is
    // initialised. They only serve as arguments for the two Play overloads.
    TestInterstitial interstitial(common::Log::Null(), nullptr, "p");
    TestRewardedAd rewarded(common::Log::Null(), nullptr, "p");
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"RequestInterstitial", [] { Manager().RequestInterstitial("p", RequestType::Single, nullptr, nullptr); }},
        {"CreateInterstitial", [] { (void)Manager().CreateInterstitial("p", nullptr); }},
        {"Play interstitial", [&] { (void)Manager().Play(interstitial); }},
        {"PlayLoadedInterstitial", [] { (void)Manager().PlayLoadedInterstitial("p"); }},
        {"RequestRewardedAd", [] { Manager().RequestRewardedAd("p", RequestType::Single, nullptr, nullptr); }},
        {"CreateRewardedAd", [] { (void)Manager().CreateRewardedAd("p", nullptr); }},
        {"Play rewarded", [&] { (void)Manager().Play(rewarded); }},
        {"PlayLoadedRewardedVideo", [] { (void)Manager().PlayLoadedRewardedVideo("p"); }},
        {"SetUserConsent", [] { Manager().SetUserConsent(true); }},
        {"ValidateIntegration", [] { Manager().ValidateIntegration(); }},
        {"RequestAdvertisingIdentifierAsync", [] { (void)Manager().RequestAdvertisingIdentifierAsync(nullptr); }},
    };
    // Only AdManagerNotInitialized is caught. An exception of another type would leave the loop
    // and fail the test, so each call is held to this exact type.
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << name << " did not throw";
        } catch (const AdManagerNotInitialized& e) {
            EXPECT_STREQ(e.what(), "AdManager is not initialized.") << name;
        }
    }
    // Questions, unlike the calls above, answer without throwing. They pick the answer that keeps
    // a caller from showing an ad: placements are capped, and nothing is ready or playing.
    EXPECT_TRUE(Manager().IsInterstitialCapped("p"));
    EXPECT_TRUE(Manager().IsRewardedAdCapped("p"));
    EXPECT_TRUE(Manager().IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::RewardedAd, "p"));
    EXPECT_FALSE(Manager().IsRewardedAdPlaying());
    EXPECT_FALSE(Manager().HasInterstitialReady("p"));
}

TEST_F(AdManager, CappingAsksTheClientRulesFirstThenTheProvider) {
    InitializeWithProvider();
    FixedRule open(false), closed(true);
    AdConfiguration* configuration = AdConfiguration::ActiveConfiguration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->MaxAdRequestRetries(), 3) << "read from the fixture";
    // Only between_runs gets a rule that caps. The open rule takes part without ever capping, so
    // "revive" passes the client rules and its answer is left to the provider.
    configuration->_clientCappingConditionalList =
        ClientCappingConditionalList({PlacementConditionalEntry("between_runs", &closed)}, {&open}, {});

    EXPECT_TRUE(Manager().IsInterstitialCapped("between_runs"));
    EXPECT_FALSE(Manager().IsRewardedAdCapped("revive"));
    EXPECT_EQ(providers.Calls, (std::vector<std::string>{"InitializeInternal", "IsRewardedAdCapped revive"}))
        << "a client-capped placement never reaches the provider";
    // The same placement changes from open to capped with only the provider's flag changed, so the
    // client rules and the provider are separate sources and either one is enough to cap.
    providers.RewardedCapped = true;
    EXPECT_TRUE(Manager().IsRewardedAdCapped("revive"));
    // This query looks at the client rules alone, so it stays false although the provider now caps
    // the same placement.
    EXPECT_FALSE(Manager().IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::RewardedAd, "revive"));
}

TEST_F(AdManager, AdapterHooksRunAroundTheProviderInRegistrationOrder) {
    // The list is shared by the whole file, so entries from an earlier run would otherwise come
    // first.
    hookCalls.clear();
    // Registered as both, post, pre. Each phase walks that order and skips the hooks without its
    // interface: the pre phase runs both then pre, the post phase both then post. Registration has
    // to come before Initialize, which runs the two phases.
    AdapterHookRegistry::Instance().Add<BothHooks>();
    AdapterHookRegistry::Instance().Add<PostHook>();
    AdapterHookRegistry::Instance().Add<PreHook>();
    AdProviders().Add<TestProvider>();
    Manager().Initialize(Logger(), User(20, true, "player-9"), false);
    ASSERT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"both pre player-9", "pre", "both post", "post"}));
    EXPECT_EQ(channel->Starting("info: Calling"),
              (std::vector<std::string>{"info: Calling OnPreInit for class: zarn::ads_test::BothHooks",
                                        "info: Calling OnPreInit for class: zarn::ads_test::PreHook",
                                        "info: Calling OnPostInit for class: zarn::ads_test::BothHooks",
                                        "info: Calling OnPostInit for class: zarn::ads_test::PostHook"}));
}

TEST_F(AdManager, TheReadyListsKeepTheNewestAdOfAPlacementUntilItIsPlayed) {
    InitializeWithProvider();
    // Two ads for one placement show that a ready list keeps a single ad for each: the second
    // creation takes the first one's place.
    const auto older = Manager().CreateInterstitial("between_runs", nullptr);
    const auto newer = Manager().CreateInterstitial("between_runs", nullptr);
    ASSERT_TRUE(newer);
    EXPECT_TRUE(Manager().HasInterstitialReady("between_runs"));
    EXPECT_FALSE(Manager().HasInterstitialReady("Between_runs")) << "names compare exactly";
    EXPECT_TRUE(Manager().PlayLoadedInterstitial("between_runs"));
    EXPECT_EQ(providers.Interstitials[0]->Presented, 0);
    EXPECT_EQ(providers.Interstitials[1]->Presented, 1);
    // The older ad doesn't come back once the newer one is played. It was displaced and not
    // stacked underneath, so the placement is empty and the next play request returns false.
    EXPECT_FALSE(Manager().HasInterstitialReady("between_runs"));
    EXPECT_FALSE(Manager().PlayLoadedInterstitial("between_runs"));

    // Nothing has been created for this placement yet, so the call returns false instead of
    // throwing or loading an ad.
    EXPECT_FALSE(Manager().PlayLoadedRewardedVideo("revive"));
    EXPECT_FALSE(providers.Provider->IsAnyRewardedAdPlaying()) << "the provider was not asked to play";
    const auto rewarded = Manager().CreateRewardedAd("revive", nullptr);
    EXPECT_TRUE(Manager().HasRewardedVideoReady("revive"));
    EXPECT_TRUE(Manager().PlayLoadedRewardedVideo("revive"));
    EXPECT_TRUE(Manager().IsRewardedAdPlaying());
    EXPECT_FALSE(Manager().HasRewardedVideoReady("revive"));
    // PlayLoadedRewardedVideo has already played this very object. The caller's pointer is still
    // valid, but the ad has left its Ready state, so a second play is refused.
    EXPECT_FALSE(Manager().Play(*rewarded)) << "an ad is played once";

    // When the provider makes no ad, the caller gets null and the ready list must not gain an
    // entry, or HasRewardedVideoReady would promise an ad that doesn't exist.
    providers.CreateNothing = true;
    EXPECT_EQ(Manager().CreateRewardedAd("revive", nullptr), nullptr);
    EXPECT_FALSE(Manager().HasRewardedVideoReady("revive"));
}

TEST_F(AdManager, TheProvidersNotificationsReachTheGameAndAnalytics) {
    // Both settings of the flag run on a fresh engine, because a second Initialize on the same
    // manager would not change the flag.
    for (const bool autoLoadDisabled : {false, true}) {
        Boot("ads");
        InitializeWithProvider(User(20, true), autoLoadDisabled);
        std::vector<std::string> raised;
        Manager().OnRewardedAdRequested().Add([&] { raised.push_back("rewarded requested"); });
        Manager().OnInterstitialAdRequested().Add([&] { raised.push_back("interstitial requested"); });
        Manager().OnRewardedAdLoaded().Add(
            [&](std::int64_t ms) { raised.push_back("rewarded " + std::to_string(ms)); });
        Manager().OnInterstitialAdLoaded().Add(
            [&](std::int64_t ms) { raised.push_back("interstitial " + std::to_string(ms)); });
        Manager().OnAnyAdOpened().Add([&] { raised.push_back("opened"); });
        Manager().OnAnyAdClosed().Add([&] { raised.push_back("closed"); });

        TestProvider& provider = *providers.Provider;
        provider.RaiseRewardedRequested();
        provider.RaiseInterstitialRequested();
        provider.RaiseRewardedLoaded(1200);
        provider.RaiseInterstitialLoaded(300);
        // Playing the ad is what raises "opened", and the provider's report of its end raises
        // "closed". IsAdPlaying holds between the two.
        const auto ad = Manager().CreateRewardedAd("revive", nullptr);
        Manager().Play(*ad);
        EXPECT_TRUE(Manager().IsAdPlaying());
        provider.Closed();
        EXPECT_FALSE(Manager().IsAdPlaying());

        EXPECT_EQ(raised, (std::vector<std::string>{"rewarded requested", "interstitial requested", "rewarded 1200",
                                                    "interstitial 300", "opened", "closed"}));
        // The game hears all six notifications, while opening and closing add no analytics post.
        // The rewarded request is posted only with auto-load disabled.
        std::vector<std::string> posts = {"requested interstitial", "loaded rewarded_video 1200",
                                          "loaded interstitial 300"};
        // It goes to the front because the rewarded request is the first notification raised
        // above.
        if (autoLoadDisabled) posts.insert(posts.begin(), "requested rewarded_video");
        EXPECT_EQ(analytics->Posts(), posts) << "auto-load disabled: " << autoLoadDisabled;
    }
}

TEST_F(AdManager, AnImpressionIsMappedForAnalyticsWithoutItsRawData) {
    InitializeWithProvider();
    std::vector<std::string> seen;
    Manager().OnAdImpressionSuccess().Add([&](const ImpressionData& data) { seen.push_back(data.AllData); });
    ImpressionData data;
    // 2^32 + 5 needs more than 32 bits and its low 32 bits are 5. A 64-bit copy would give
    // 4294967301, so a result of 5 shows the narrowing.
    data.AdDisplayTimeMS = (std::int64_t{1} << 32) + 5;
    data.AuctionId = "auction";
    data.AdUnit = "rewarded_video";
    data.AdNetwork = "net";
    data.InstanceName = "instance";
    data.InstanceId = "7";
    data.Country = "DE";
    data.Placement = "revive";
    data.LifetimeRevenue = 0.1;
    data.Precision = "BID";
    data.Ab = "A";
    data.SegmentName = "payers";
    data.EncryptedCPM = "cpm";
    data.AllData = "{\"raw\":true}";
    // Raised on the provider base class and not on an object, as the event is shared by all
    // providers. Revenue was left unset above on purpose.
    BaseAdManagerProvider::OnImpressionDataSuccess.Raise(data);

    ASSERT_EQ(analytics->Impressions.size(), 1u);
    const analytics::AdImpressionData& posted = analytics->Impressions[0];
    EXPECT_EQ(posted.AdDisplayTimeMS, 5) << "through 32 bits";
    EXPECT_EQ(posted.Revenue, 0.0) << "absent revenue is 0";
    // 0.1 has no exact binary form, and its float and double roundings differ. Equality with the
    // widened float and inequality with 0.1 together prove the pass through single precision.
    EXPECT_EQ(posted.LifetimeRevenue, static_cast<double>(0.1f)) << "single precision";
    EXPECT_NE(*posted.LifetimeRevenue, 0.1);
    EXPECT_EQ(posted.ConversionValue, 0);
    EXPECT_EQ(posted.AuctionId, "auction");
    EXPECT_EQ(posted.AdUnit, "rewarded_video");
    EXPECT_EQ(posted.AdNetwork, "net");
    EXPECT_EQ(posted.InstanceName, "instance");
    EXPECT_EQ(posted.InstanceId, "7");
    EXPECT_EQ(posted.Country, "DE");
    EXPECT_EQ(posted.Placement, "revive");
    EXPECT_EQ(posted.Precision, "BID");
    EXPECT_EQ(posted.Ab, "A");
    EXPECT_EQ(posted.SegmentName, "payers");
    EXPECT_EQ(posted.EncryptedCPM, "cpm");
    EXPECT_EQ(seen, (std::vector<std::string>{"{\"raw\":true}"})) << "the game still gets the provider's data";
}

TEST_F(AdManager, AFailingAnalyticsPostIsLoggedAndTheHandlerGoesOn) {
    InitializeWithProvider();
    int loaded = 0, impressions = 0;
    Manager().OnInterstitialAdLoaded().Add([&](std::int64_t) { ++loaded; });
    Manager().OnAdImpressionSuccess().Add([&](const ImpressionData&) { ++impressions; });
    analytics->Fail = true;
    providers.Provider->RaiseInterstitialLoaded(5);
    BaseAdManagerProvider::OnImpressionDataSuccess.Raise(ImpressionData{});
    // The exception from the post is caught inside the manager's handler, so the game's own
    // listeners are still called once for each notification.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(channel->Starting("exception: "),
              (std::vector<std::string>{"exception: analytics is down: loaded interstitial 5",
                                        "exception: analytics is down: impression "}));
}

TEST_F(AdManager, TheManagerOfAnEndedEngineLeavesNoHandlerBehind) {
    InitializeWithProvider();
    // The event belongs to the class and outlives an engine, so a manager that didn't unsubscribe
    // would still be called after its end. The count is taken relative to this value because other
    // handlers may be linked.
    const std::size_t linked = BaseAdManagerProvider::OnAnyAdPlayedAction.Count();
    EXPECT_GE(linked, 1u);
    Boot("ads");
    // Booting ends the old engine and its manager. The new manager links its handlers only when
    // initialised, so exactly one handler fewer is left.
    EXPECT_EQ(BaseAdManagerProvider::OnAnyAdPlayedAction.Count(), linked - 1);
    EXPECT_FALSE(Manager().IsInitialized()) << "a new engine starts with a manager never initialised";
}

}  // namespace
}  // namespace zarn::ads_test
