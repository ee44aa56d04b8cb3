#include "services/attribution/attribution_sdk_provider.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "attribution_content.hpp"
#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/attribution_sdk_host.hpp"
#include "platform/sdk/attribution_sdk_sim.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/attribution/attribution_sdk_configuration.hpp"
#include "services/attribution/attribution_thread_exception.hpp"
#include "services/attribution/user_attribution_init_exception.hpp"
#include "services/attribution/user_attribution_manager.hpp"

// The fixture takes the provider's name, so the real class is named in full.
namespace zarn::userattribution::provider_test {
namespace {

using plat::sdk::AttributionSdkCall;
using plat::sdk::AttributionSdkOp;

constexpr const char* kKey = "test-api-key-5f1c";
constexpr const char* kSecret = "test-api-secret-9e2d";

// Each case on a fresh manager and an engine whose content ships the SDK's configuration.
struct FreshManager {
    FreshManager() { UserAttributionManager::ResetInstance(); }
    ~FreshManager() { UserAttributionManager::ResetInstance(); }
};

class AttributionSdkProvider : public ::testing::Test {
protected:
    FreshManager fresh;
    zarn::testing::AttributionContent content{
        "AttributionSdkConfiguration", std::string(R"({"Debug": false, "EventsPrefix": "", "APIKey": ")") + kKey +
                                           R"(", "APISecret": ")" + kSecret + R"("})"};
    plat::testing::EngineHarness harness{content.Options()};
    plat::testing::LogCapture log;
    plat::sdk::AttributionSdkSim& sdk = plat::sdk::AttributionSdkSim::of(harness.engine());
    AttributionSdkConfiguration configuration;
    userattribution::AttributionSdkProvider provider{common::Logs::UserAttribution()};

    AttributionSdkProvider() {
        configuration.APIKey = kKey;
        configuration.APISecret = kSecret;
    }

    void Start(bool consent, bool debug = false) {
        configuration.Debug = debug;
        provider.Initialize(&configuration, UserData{"user-42", consent});
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const AttributionSdkCall& call : sdk.calls(AttributionSdkOp::Event)) names.push_back(call.text);
        return names;
    }

    // Runs fn on a worker thread and waits for it.
    template <class F>
    static void OnWorker(F fn) {
        std::thread worker(fn);
        worker.join();
    }
};

TEST_F(AttributionSdkProvider, TheHostGetsTheKeySecretLoggingFlagAndTimeOutAndTheSdkStartsOnce) {
    harness.frames(2);
    Start(true, /*debug=*/true);
    EXPECT_EQ(sdk.starts(), 1);
    EXPECT_EQ(sdk.settings(), (plat::sdk::AttributionSdkSettings{kKey, kSecret, true, 43200}));
    EXPECT_EQ(sdk.custom_user_id(), "user-42");
    EXPECT_EQ(sdk.start_thread(), std::this_thread::get_id());
    EXPECT_EQ(sdk.start_frame(), 2);
    EXPECT_TRUE(provider.IsInitialized());
    auto* host = harness.engine().find_object_of_type<plat::sdk::AttributionSdkHost>();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(harness.engine().scenes().is_persistent(host->scene_object())) << "the SDK survives scene loads";

    provider.InitializeInternal();
    EXPECT_EQ(sdk.starts(), 1) << "a second initialisation starts nothing";
    EXPECT_EQ(harness.engine().find_objects_of_type<plat::sdk::AttributionSdkHost>().size(), 1u);
    EXPECT_TRUE(sdk.off_thread_calls().empty());
}

TEST_F(AttributionSdkProvider, AConfigurationOfAnotherKindFailsTheStart) {
    ProviderConfiguration plain;
    try {
        provider.Initialize(&plain, UserData{"user-42", true});
        FAIL() << "a start without the SDK's configuration went through";
    } catch (const UserAttributionInitException& e) {
        EXPECT_STREQ(e.what(), "No configuration found!");
    }
    EXPECT_TRUE(log.contains("No configuration found!"));
    EXPECT_EQ(sdk.starts(), 0);
    EXPECT_FALSE(provider.IsInitialized());
}

TEST_F(AttributionSdkProvider, WithConsentTrackingIsResumedAndEventsAreSentAtOnce) {
    Start(true);
    EXPECT_EQ(sdk.settings(), (plat::sdk::AttributionSdkSettings{kKey, kSecret, false, 43200}));
    std::vector<AttributionSdkOp> ops;
    for (const AttributionSdkCall& call : sdk.calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<AttributionSdkOp>{
                       AttributionSdkOp::SetCustomUserId, AttributionSdkOp::ResumeAllTracking,
                       AttributionSdkOp::RegisterForAdNetworkAttribution, AttributionSdkOp::SetConversionValueReceiver,
                       AttributionSdkOp::ReadConversionValue}));
    EXPECT_FALSE(sdk.tracking_stopped());
    EXPECT_TRUE(sdk.has_conversion_value_receiver());

    provider.TrackEvent("login", std::nullopt);
    provider.TrackEvent("level", AttributionData{{"b", "2"}, {"a", "1"}});
    const std::vector<AttributionSdkCall> events = sdk.calls(AttributionSdkOp::Event);
    ASSERT_EQ(events.size(), 2u) << "events on the main thread go to the SDK at once";
    EXPECT_EQ(events[0].text, "login");
    EXPECT_TRUE(events[0].attributes.empty());
    EXPECT_EQ(events[1].attributes, (plat::sdk::AttributionAttributes{{"b", "2"}, {"a", "1"}}));

    provider.TrackIAP(4.99, "EUR");
    const std::vector<AttributionSdkCall> revenue = sdk.calls(AttributionSdkOp::Revenue);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].currency, "EUR");
    EXPECT_DOUBLE_EQ(revenue[0].amount, 4.99);
    EXPECT_EQ(provider.QueuedCount(), 0u);
}

TEST_F(AttributionSdkProvider, WithoutConsentTrackingIsStoppedAndEveryCallIsLoggedAndDropped) {
    Start(false);
    EXPECT_TRUE(sdk.tracking_stopped());

    provider.TrackEvent("login", std::nullopt);
    provider.TrackIAP(1.0, "USD");
    provider.TrackCustomRevenue("pack", std::string("USD"), 1.0, std::nullopt, "", "", 1, 1.0);
    provider.TrackAdRevenue("mediation", "USD", 0.1f, std::nullopt);
    provider.SetServerUninstallToken({'t', 'o', 'k'});
    OnWorker([&] { provider.TrackEvent("from-worker", std::nullopt); });
    harness.frames(3);

    for (const char* line : {"AttributionSdk can not send events because GDPR was not accepted. Ignoring!",
                             "AttributionSdk can not TrackIAP because GDPR was not accepted. Ignoring!",
                             "AttributionSdk can not TrackCustomRevenue because GDPR was not accepted. Ignoring!",
                             "AttributionSdk can not TrackAdRevenue because GDPR was not accepted. Ignoring!",
                             "AttributionSdk can not set uninstall token because GDPR was not accepted. Ignoring!"})
        EXPECT_TRUE(log.contains(line)) << line;
    for (const AttributionSdkOp op :
         {AttributionSdkOp::Event, AttributionSdkOp::Revenue, AttributionSdkOp::CustomRevenue,
          AttributionSdkOp::AdRevenue, AttributionSdkOp::SetPushDeviceToken})
        EXPECT_TRUE(sdk.calls(op).empty()) << "sent without consent: " << plat::enum_name(op);
    EXPECT_EQ(provider.QueuedCount(), 0u) << "dropped, not queued";
    EXPECT_TRUE(sdk.off_thread_calls().empty());
}

TEST_F(AttributionSdkProvider, ConsentGivenLaterResumesTrackingAndEventsAreSent) {
    Start(false);
    provider.TrackEvent("before", std::nullopt);
    provider.SetGDPRConsent(true);
    EXPECT_TRUE(provider.HasGDPRConsent());
    EXPECT_FALSE(sdk.tracking_stopped());
    provider.TrackEvent("after", std::nullopt);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"after"}));
}

TEST_F(AttributionSdkProvider, TenEventsFromAWorkerReachTheSdkOverTheNextTenFramesInOrder) {
    Start(true);
    OnWorker([&] {
        for (int i = 0; i < 10; ++i)
            provider.TrackEvent("event-" + std::to_string(i), AttributionData{{"i", std::to_string(i)}});
    });
    EXPECT_TRUE(EventNames().empty()) << "nothing reaches the SDK off its thread";
    EXPECT_EQ(provider.QueuedCount(), 10u);

    for (std::size_t frame = 1; frame <= 10; ++frame) {
        harness.frame();
        EXPECT_EQ(EventNames().size(), frame) << "one record per frame";
    }
    harness.frames(3);
    const std::vector<AttributionSdkCall> events = sdk.calls(AttributionSdkOp::Event);
    ASSERT_EQ(events.size(), 10u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].text, "event-" + std::to_string(i));
        EXPECT_EQ(events[i].attributes, (plat::sdk::AttributionAttributes{{"i", std::to_string(i)}}));
        if (i > 0) {
            EXPECT_EQ(events[i].frame, events[i - 1].frame + 1);
        }
    }
    EXPECT_TRUE(sdk.off_thread_calls().empty()) << "the queue is drained on the start thread";
}

TEST_F(AttributionSdkProvider, RevenueFromAWorkerIsQueuedInTheSameWay) {
    Start(true);
    OnWorker([&] {
        provider.TrackIAP(2.5, "GBP");
        provider.TrackCustomRevenue("pack", std::string("USD"), 3.0, std::string("sku"), "", "", 1, 3.0);
        provider.TrackAdRevenue("mediation", "USD", 0.5f, std::nullopt);
    });
    harness.frames(3);
    std::vector<AttributionSdkOp> ops;
    for (const AttributionSdkCall& call : sdk.calls())
        if (call.op == AttributionSdkOp::Revenue || call.op == AttributionSdkOp::CustomRevenueWithProduct ||
            call.op == AttributionSdkOp::AdRevenue)
            ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<AttributionSdkOp>{AttributionSdkOp::Revenue, AttributionSdkOp::CustomRevenueWithProduct,
                                                  AttributionSdkOp::AdRevenue}));
    EXPECT_TRUE(sdk.off_thread_calls().empty());
}

TEST_F(AttributionSdkProvider, TheUninstallTokenAndConsentAreSetOnTheStartThreadOnly) {
    Start(true);
    std::string tokenFailure, consentFailure;
    OnWorker([&] {
        try {
            provider.SetServerUninstallToken({'a', 'b'});
        } catch (const AttributionThreadException& e) {
            tokenFailure = e.what();
        }
        try {
            provider.SetGDPRConsent(false);
        } catch (const AttributionThreadException& e) {
            consentFailure = e.what();
        }
    });
    EXPECT_EQ(tokenFailure, "API called on a different thread. This is not supported.");
    EXPECT_EQ(consentFailure, "API called on a different thread. This is not supported.");
    EXPECT_TRUE(provider.HasGDPRConsent()) << "a refused call changes nothing";
    EXPECT_TRUE(sdk.calls(AttributionSdkOp::SetPushDeviceToken).empty());

    provider.SetServerUninstallToken({'t', 'o', 'k', 'e', 'n', '-', 0xC3, 0xA9});
    const std::vector<AttributionSdkCall> tokens = sdk.calls(AttributionSdkOp::SetPushDeviceToken);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, "token-\xC3\xA9") << "the token's bytes are its UTF-8 text";
    EXPECT_TRUE(sdk.off_thread_calls().empty());
}

TEST_F(AttributionSdkProvider, WithoutConsentTheUninstallTokenFromAWorkerIsOnlyLogged) {
    Start(false);
    bool threw = false;
    OnWorker([&] {
        try {
            provider.SetServerUninstallToken({'a'});
        } catch (...) {
            threw = true;
        }
    });
    EXPECT_FALSE(threw);
    EXPECT_TRUE(log.contains("AttributionSdk can not set uninstall token because GDPR was not accepted. Ignoring!"));
    EXPECT_TRUE(sdk.calls(AttributionSdkOp::SetPushDeviceToken).empty());
}

TEST_F(AttributionSdkProvider, CustomRevenueUsesTheLongFormWithAProductSkuAndTheShortFormWithout) {
    Start(true);
    provider.TrackCustomRevenue("coins", std::string("USD"), 1.99, std::string("sku-coins"), "Coin pack", "currency", 3,
                                0.66);
    provider.TrackCustomRevenue("boost", std::string("EUR"), 0.99, std::nullopt, "Boost", "item", 1, 0.99);

    const std::vector<AttributionSdkCall> longForm = sdk.calls(AttributionSdkOp::CustomRevenueWithProduct);
    ASSERT_EQ(longForm.size(), 1u);
    EXPECT_EQ(longForm[0].text, "coins");
    EXPECT_EQ(longForm[0].currency, "USD");
    EXPECT_DOUBLE_EQ(longForm[0].amount, 1.99);
    EXPECT_EQ(longForm[0].product, (plat::sdk::AttributionProduct{"sku-coins", "Coin pack", "currency", 3, 0.66}));

    const std::vector<AttributionSdkCall> shortForm = sdk.calls(AttributionSdkOp::CustomRevenue);
    ASSERT_EQ(shortForm.size(), 1u);
    EXPECT_EQ(shortForm[0].text, "boost");
    EXPECT_EQ(shortForm[0].currency, "EUR");
    EXPECT_DOUBLE_EQ(shortForm[0].amount, 0.99);
    EXPECT_FALSE(shortForm[0].product);
}

TEST_F(AttributionSdkProvider, CustomRevenueWithoutACurrencyIsRefused) {
    Start(true);
    try {
        provider.TrackCustomRevenue("coins", std::nullopt, 1.0, std::string("sku"), "", "", 1, 1.0);
        FAIL() << "a revenue without a currency went through";
    } catch (const plat::ArgumentNullException& e) {
        EXPECT_EQ(e.param_name(), "currency");
        EXPECT_TRUE(
            e.message().starts_with("Currency passed to this event is null. This will cause a crash in "
                                    "AttributionSdk on iOS so we are ignoring this revenue event."))
            << e.message();
    }
    EXPECT_TRUE(sdk.calls(AttributionSdkOp::CustomRevenueWithProduct).empty());
}

TEST_F(AttributionSdkProvider, AdRevenueSetsOnlyTheOptionalFieldsWithValues) {
    Start(true);
    AttributionValueMap impression;
    impression.Set("ad_unit_id", std::monostate{});
    impression.Set("network_name", std::string("network-a"));
    impression.Set("unrelated", std::string("x"));
    provider.TrackAdRevenue("mediation-x", "USD", 0.25f, impression);
    provider.TrackAdRevenue("mediation-y", "EUR", 0.5f, std::nullopt);

    const std::vector<AttributionSdkCall> ads = sdk.calls(AttributionSdkOp::AdRevenue);
    ASSERT_EQ(ads.size(), 2u);
    plat::sdk::AttributionAdData expected;
    expected.ad_platform = "mediation-x";
    expected.currency = "USD";
    expected.revenue = 0.25;
    expected.network_name = "network-a";
    EXPECT_EQ(ads[0].ad, expected) << "a null ad unit id is left out, the network name set";

    expected = {};
    expected.ad_platform = "mediation-y";
    expected.currency = "EUR";
    expected.revenue = 0.5;
    EXPECT_EQ(ads[1].ad, expected);
}

TEST_F(AttributionSdkProvider, AConversionValuePresentAtStartGivesOneUserConversionEvent) {
    sdk.script_conversion_value(7);
    UserAttributionManager& manager = UserAttributionManager::Instance();
    manager.Initialize(common::Logs::UserAttribution(), UserData{"user-42", true});
    auto* found = dynamic_cast<userattribution::AttributionSdkProvider*>(manager.Provider());
    ASSERT_NE(found, nullptr) << "discovery finds the SDK's provider";
    EXPECT_EQ(sdk.settings(), (plat::sdk::AttributionSdkSettings{kKey, kSecret, false, 43200}))
        << "the shipped resource's key and secret reach the host";

    std::vector<AttributionSdkCall> events = sdk.calls(AttributionSdkOp::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "user_conversion");
    EXPECT_EQ(events[0].attributes, (plat::sdk::AttributionAttributes{{"ConversionValue", "7"}}));

    sdk.update_conversion_value(9);  // a later update from the service
    events = sdk.calls(AttributionSdkOp::Event);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].text, "user_conversion");
    EXPECT_EQ(events[1].attributes, (plat::sdk::AttributionAttributes{{"ConversionValue", "9"}}));
}

TEST_F(AttributionSdkProvider, QueuedRecordsStayUnsentOnceTheApplicationQuits) {
    Start(true);
    OnWorker([&] {
        for (int i = 0; i < 5; ++i) provider.TrackEvent("event", std::nullopt);
    });
    harness.frames(2);
    EXPECT_EQ(EventNames().size(), 2u);
    harness.engine().application().quit();
    harness.frames(5);
    EXPECT_EQ(EventNames().size(), 2u) << "the loop ends at quit";
    EXPECT_EQ(provider.QueuedCount(), 3u);
}

TEST_F(AttributionSdkProvider, TheLogNeverShowsTheKeyOrTheSecret) {
    Start(true, /*debug=*/true);
    provider.TrackEvent("login", std::nullopt);
    provider.SetServerUninstallToken({'t'});
    OnWorker([&] { provider.TrackEvent("queued", std::nullopt); });
    harness.frames(2);
    ASSERT_FALSE(log.lines().empty());
    for (const plat::ConsoleLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace zarn::userattribution::provider_test
