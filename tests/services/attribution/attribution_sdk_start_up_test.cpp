// Start-up item "user-attribution" with the game's own provider on the simulated SDK: what the
// player's consent lets through, and that the build's key and secret never reach the log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attribution_content.hpp"
#include "attribution_start_up.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/log_level.hpp"
#include "core/log/logs.hpp"
#include "platform/sdk/attribution_sdk_sim.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/attribution/attribution_sdk_configuration.hpp"
#include "services/attribution/provider_configuration.hpp"
#include "services/attribution/user_attribution_bootstrapper.hpp"
#include "services/attribution/user_attribution_manager.hpp"
#include "support/scripted_account.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::sdk::AttributionSdkOp;
using plat::sdk::AttributionSdkSim;
using userattribution::UserAttributionManager;
using zarn::testing::ScriptedAccount;

// Both values are unlike ordinary log text, so a plain substring search is enough to spot a leak.
// The fixture writes them into the configuration and the log test reads them back from the SDK's
// settings.
constexpr const char* kKey = "KEY-5f1c0e9a";
constexpr const char* kSecret = "SECRET-77d2b4c3";

// The item on a fresh manager with the game's providers, a stored account, the device online
// and the SDK's own logging on.
class SdkStartUp : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so a start left over from an earlier test has to
    // go first. The engine is not built here but in Start, which lets a test open a log capture or
    // raise channel levels before anything runs.
    void SetUp() override { UserAttributionManager::ResetInstance(); }
    void TearDown() override {
        harness.reset();
        UserAttributionManager::ResetInstance();
    }

    // Hands back the item's task without driving it to its end; the caller does that with
    // harness->complete(run). Sdk() and Sent() dereference the harness, so they may be used only
    // after this call.
    plat::async::Task<> Start(ConsentStatus consent) {
        harness.emplace(content.Options());
        zarn::testing::PrepareServices(services, *harness, ScriptedAccount::Kind::Stored, true, consent);
        // Scripted before Execute, because the item asks for the token while it runs.
        plat::sdk::CrashReportingSdkSim::of(harness->engine()).script_push_token("push-7");
        // The item lives in a member, not a local, since the returned task is still being driven
        // after this function has returned.
        item.emplace(common::Logs::UserAttribution(), services, UserAttributionBootstrapper::DefaultTokenDeadline);
        return item->Execute(context);
    }
    AttributionSdkSim& Sdk() { return AttributionSdkSim::of(harness->engine()); }
    // Texts of the recorded event calls, in call order. The push token goes to the SDK as an
    // operation of its own and so does not show up here.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& call : Sdk().calls(AttributionSdkOp::Event)) names.push_back(call.text);
        return names;
    }

    // Declared before the harness, so it is destroyed after the engine built from its options. The
    // pieces join to {"Debug": true, "APIKey": "KEY-5f1c0e9a", "APISecret": "SECRET-77d2b4c3"}.
    zarn::testing::AttributionContent content{
        "AttributionSdkConfiguration",
        std::string(R"({"Debug": true, "APIKey": ")") + kKey + R"(", "APISecret": ")" + kSecret + R"("})"};
    std::optional<plat::testing::EngineHarness> harness;
    Services services;
    zarn::testing::StartUpContext context;
    std::optional<UserAttributionBootstrapper> item;
};

TEST_F(SdkStartUp, WithConsentTrackingIsResumedAndTheLoginAndTokenAreSent) {
    auto run = Start(ConsentStatus::Given);
    // complete() only tells that the task ended; a faulted task ends too, so success is checked
    // separately.
    ASSERT_TRUE(harness->complete(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    EXPECT_EQ(Sdk().starts(), 1);
    EXPECT_EQ(Sdk().custom_user_id(), "user-7");
    EXPECT_FALSE(Sdk().tracking_stopped());
    // The stopped flag shows only the final state; the count shows that resuming was asked for
    // exactly once.
    EXPECT_EQ(Sdk().calls(AttributionSdkOp::ResumeAllTracking).size(), 1u);
    EXPECT_EQ(Sent(), std::vector<std::string>{"login"});
    const auto tokens = Sdk().calls(AttributionSdkOp::SetPushDeviceToken);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, "push-7");
    EXPECT_TRUE(Sdk().off_thread_calls().empty());
}

// A refusal is not an error: the item still succeeds, while the login and the token are dropped on
// the way to the SDK.
TEST_F(SdkStartUp, WithoutConsentTrackingIsStoppedAndNothingIsSent) {
    plat::testing::LogCapture log;
    auto run = Start(ConsentStatus::Refused);
    ASSERT_TRUE(harness->complete(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    EXPECT_TRUE(Sdk().tracking_stopped());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Sdk().calls(AttributionSdkOp::SetPushDeviceToken).empty());
    // The two messages prove that both calls were attempted and then ignored, which the empty call
    // lists alone could not tell.
    EXPECT_TRUE(log.contains("can not send events because GDPR was not accepted. Ignoring!"));
    EXPECT_TRUE(log.contains("can not set uninstall token because GDPR was not accepted. Ignoring!"));
}

// Every level of a channel for as long as it lives.
class AllLevels {
public:
    // Holds a reference to the shared channel, so the raised level applies to everyone who logs
    // there until the destructor puts the old one back.
    explicit AllLevels(const common::Log& log) : _channel(log.Channel()), _was(_channel.Level()) {
        _channel.SetLevel(common::LogLevel::All);
    }
    ~AllLevels() { _channel.SetLevel(_was); }
    // A copy would restore the level a second time, possibly while the first object is still meant
    // to hold it.
    AllLevels(const AllLevels&) = delete;
    AllLevels& operator=(const AllLevels&) = delete;

private:
    // Must stay declared before _was, whose initializer reads the level through it.
    common::ILogChannel& _channel;
    common::LogLevel _was;
};

TEST_F(SdkStartUp, TheLogAtEveryLevelNeverShowsTheKeyOrTheSecret) {
    // Raised before Start so that the engine's creation is covered too. HTTP is among them because
    // the account service prepared by Start logs on that channel.
    const AllLevels bootstrap(common::Logs::Bootstrap()), attribution(common::Logs::UserAttribution()),
        http(common::Logs::HTTP());
    plat::testing::LogCapture log;
    auto run = Start(ConsentStatus::Given);
    ASSERT_TRUE(harness->complete(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    // A few more frames catch what is logged after the item has finished.
    harness->frames(3);
    ASSERT_TRUE(Sdk().settings().has_value());
    // Without this proof the search below would also pass if the key and secret had never reached
    // the SDK.
    EXPECT_EQ(Sdk().settings()->api_key, kKey) << "the key did pass through start-up";
    EXPECT_EQ(Sdk().settings()->api_secret, kSecret);
    EXPECT_FALSE(log.lines().empty()) << "the SDK logs what it does";
    for (const plat::ConsoleLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

// The shipped resource names the SDK's own record, so loading the configuration yields its key
// and secret (dummies in the repository; the build writes the real ones).
TEST(ShippedAttributionConfiguration, LoadsAsTheSdksConfiguration) {
    plat::testing::HarnessOptions options;
    // Reads the shipped content, not a generated one. The macro has to be a string literal, as it
    // is joined to the path at compile time.
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = userattribution::RegisterConfigurationTypes;
    plat::testing::EngineHarness harness(options);
    // The cast gives null both when nothing was loaded and when the record has another type, so
    // the one assertion below covers both.
    const auto* configuration = dynamic_cast<const userattribution::AttributionSdkConfiguration*>(
        userattribution::ProviderConfiguration::ActiveConfiguration());
    ASSERT_NE(configuration, nullptr);
    // Only presence is checked, because the values differ between the repository and a build.
    EXPECT_FALSE(configuration->APIKey.empty());
    EXPECT_FALSE(configuration->APISecret.empty());
    EXPECT_EQ(userattribution::ProviderConfiguration::ActiveConfiguration(), configuration) << "loaded once";
}

}  // namespace
}  // namespace zarn::tubeway2
