// The attribution manager over a recording provider: the data it reads from links, its start
// and what it refuses, and the discovery of its one provider.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attribution_content.hpp"
#include "core/log/logs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "recording_provider.hpp"
#include "services/attribution/user_attribution_init_exception.hpp"
#include "services/attribution/user_attribution_manager.hpp"

namespace zarn::userattribution {
namespace {

using plat::LogSeverity;
using zarn::testing::AttributionContent;
using zarn::testing::OtherRecordingProvider;
using zarn::testing::RecordingProvider;

// The default id matches the one the tests expect at the provider; passing an empty id builds the
// user that Initialize refuses.
UserData User(std::string id = "user-7") { return UserData{std::move(id), true}; }

// A fresh manager on an engine whose content ships the configuration, with only the recording
// provider registered.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserAttributionManager::ResetInstance();
        harness.emplace(content.Options());
        // Any other valid kind beside the recorder would make discovery give none, so the registry
        // is emptied first.
        Manager().Providers().Clear();
        Manager().Providers().Add<RecordingProvider>();
    }
    void TearDown() override {
        harness.reset();
        UserAttributionManager::ResetInstance();
    }
    static UserAttributionManager& Manager() { return UserAttributionManager::Instance(); }
    // Usable only after a successful Initialize, since the manager has no provider before that and
    // the pointer is dereferenced here. A provider of another type would throw std::bad_cast.
    static RecordingProvider& Provider() { return dynamic_cast<RecordingProvider&>(*Manager().Provider()); }

    AttributionContent content;
    std::optional<plat::testing::EngineHarness> harness;
};

struct LinkCase {
    const char* Link;
    // Empty when the link gives no data at all, which differs from a link kept whole under
    // "attribution".
    std::optional<AttributionData> Expected;
    LogSeverity Severity;  // Log: nothing logged
    // Looked for as a part of the logged text, so an entry may give just the beginning of the
    // message.
    const char* Logged;
};

TEST_F(ManagerTest, LinksGiveTheirQueryPairsOrTheWholeLinkUnderAttribution) {
    // Of two equal keys the first wins: a=1&a=2 keeps "1" and logs the "2". A part without "="
    // such as "flag" is dropped silently, while one with two, a=b=c, makes the whole link fall
    // back to "attribution". In the last https link the second "?" separates pairs just like "&",
    // and "%20" stays undecoded.
    const LinkCase cases[] = {
        {"dasher://open?a=1&b=2", AttributionData{{"a", "1"}, {"b", "2"}}, LogSeverity::Log, ""},
        {"dasher://open?a=1&a=2", AttributionData{{"a", "1"}}, LogSeverity::Error,
         "Duplicate key a with value: 2 found in attribution data. This is not supported. Ignoring."},
        {"dasher://open?a=b=c", AttributionData{{"attribution", "dasher://open?a=b=c"}}, LogSeverity::Warning,
         "Could not resolve attribution data received. Adding it to dictionary under the key *attribution*"},
        {"dasher://open?flag&b=2", AttributionData{{"b", "2"}}, LogSeverity::Log, ""},
        {"dasher://open/a=1", AttributionData{{"attribution", "dasher://open/a=1"}}, LogSeverity::Warning,
         "Could not resolve attribution data received."},
        {"https://x.test/p?c=%20 1?d=4", AttributionData{{"c", "%20 1"}, {"d", "4"}}, LogSeverity::Log, ""},
        {"", std::nullopt, LogSeverity::Error, "Received a deep link event with no data. Ignoring."},
    };
    for (const LinkCase& c : cases) {
        // A new capture for each link, so the counts below concern that link alone.
        plat::testing::LogCapture log;
        // Reading a link needs no started manager; Initialize is not called in this test.
        EXPECT_EQ(Manager().ResolveAttributionData(c.Link), c.Expected) << c.Link;
        if (c.Severity == LogSeverity::Log) {
            EXPECT_TRUE(log.lines().empty()) << c.Link;
        } else {
            // Exactly one entry of the expected severity: a warning when the link was kept whole,
            // an error when something was discarded.
            EXPECT_EQ(log.count(c.Severity), 1u) << c.Link;
            EXPECT_TRUE(log.contains(c.Logged)) << c.Link;
        }
    }
    // The inner step reports "no pairs" as an empty optional. Falling back to the whole link and
    // logging about it is done by ResolveAttributionData, as the "open/a=1" case above shows.
    EXPECT_EQ(Manager().GetAttributionDataFromUrl("dasher://open"), std::nullopt) << "no \"?\"";
    EXPECT_EQ(Manager().GetAttributionDataFromUrl("dasher://open?flag"), std::nullopt) << "no \"=\"";
}

TEST_F(ManagerTest, TheLaunchLinkIsReportedOnceAndLaterLinksAsTheyOpenTheGame) {
    // Has to be set before Initialize, which reads the launch link and reports it during the
    // start.
    harness->engine().application().set_launch_url("dasher://open?a=1&b=2");
    Manager().Initialize(common::Logs::UserAttribution(), User());
    ASSERT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(Provider().Starts, 1);
    EXPECT_EQ(Provider().User().UserID, "user-7");
    // The manager keeps the launch data as well as sending it, so it can still be asked for later.
    EXPECT_EQ(Manager().ApplicationLaunchAttributionData(), (AttributionData{{"a", "1"}, {"b", "2"}}));
    ASSERT_EQ(Provider().Names(), std::vector<std::string>{"user_launch_attribution"});
    EXPECT_EQ(Provider().Calls[0].Data, (AttributionData{{"a", "1"}, {"b", "2"}}));

    // A link that arrives while the game runs is reported as "user_attribution", not
    // "user_launch_attribution"; the frame after it gives the engine the chance to deliver it.
    harness->engine().application().inject_deep_link("dasher://open?campaign=spring");
    harness->frame();
    // The full list is compared, which also shows that the launch link was not sent a second time.
    ASSERT_EQ(Provider().Names(), (std::vector<std::string>{"user_launch_attribution", "user_attribution"}));
    EXPECT_EQ(Provider().Calls[1].Data, (AttributionData{{"campaign", "spring"}}));
}

TEST_F(ManagerTest, ConversionDataIsReportedWithEveryValueAsText) {
    Manager().Initialize(common::Logs::UserAttribution(), User());
    ASSERT_TRUE(Provider().Calls.empty()) << "no launch link, no event";
    // Raised by hand in place of an SDK. Numbers become decimal text, false becomes "False" with a
    // capital letter, and a value that holds nothing becomes "" while its key is kept.
    Manager().OnReceivedConversionData.invoke(
        AttributionValueMap{{"ConversionValue", std::int32_t{7}}, {"organic", false}, {"campaign", std::monostate{}}});
    ASSERT_EQ(Provider().Names(), std::vector<std::string>{"user_conversion"});
    EXPECT_EQ(Provider().Calls[0].Data,
              (AttributionData{{"ConversionValue", "7"}, {"organic", "False"}, {"campaign", ""}}));

    // The type is written out because TrackEvent also accepts an optional AttributionData, and a
    // bare std::nullopt would not say which is meant.
    Manager().TrackEvent("level_up", std::optional<AttributionValueMap>());
    ASSERT_EQ(Provider().Calls.size(), 2u);
    EXPECT_TRUE(Provider().Calls[1].HadData) << "a missing map reaches the provider as an empty one";
    EXPECT_TRUE(Provider().Calls[1].Data.empty());
}

// Calls made too early are dropped without an exception, and they do not create a provider as a
// side effect.
TEST_F(ManagerTest, TrackingBeforeAStartDoesNothing) {
    Manager().TrackLogin();
    Manager().TrackCompleteRegistration();
    Manager().TrackEvent("x", std::optional<AttributionData>(AttributionData{{"a", "1"}}));
    Manager().SetUninstallToken({1, 2});
    EXPECT_EQ(Manager().Provider(), nullptr);
    EXPECT_FALSE(Manager().IsInitialized());
}

struct FailureCase {
    // Also selects the setup in the loop below, so renaming a case changes what it tests.
    const char* Name;
    // Must equal the exception's message exactly and must appear in the log as well.
    const char* Message;
    LogSeverity Severity;
};

// Each refusal is logged and thrown with the same text, and a later start is still possible
// unless one already succeeded.
TEST(UserAttributionManager, InitializeRefusesWhatCannotStart) {
    // A second start is only a warning, because the first one keeps running; the other three leave
    // attribution unstarted and are errors.
    const FailureCase cases[] = {
        {"already initialised", "The UserAttributionManager is already initialized.", LogSeverity::Warning},
        {"no provider", "No provider found. Abort!", LogSeverity::Error},
        {"no configuration", "Could not find active configuration. Abort!", LogSeverity::Error},
        {"empty user id", "User Id passed is empty. Abort!", LogSeverity::Error},
    };
    // Each round withholds one requirement and leaves the others in place, so the expected message
    // can come only from that one.
    for (const FailureCase& c : cases) {
        const std::string name = c.Name;
        UserAttributionManager::ResetInstance();
        AttributionContent content(name == "no configuration" ? "" : "ProviderConfiguration");
        plat::testing::EngineHarness harness(content.Options());
        // Fetched again in each round after the reset, because a reference kept from the round
        // before would refer to the old instance.
        UserAttributionManager& manager = UserAttributionManager::Instance();
        manager.Providers().Clear();
        if (name != "no provider") manager.Providers().Add<RecordingProvider>();
        // The first, successful start happens before the capture opens, so the log checks see just
        // the second attempt.
        if (name == "already initialised") manager.Initialize(common::Logs::UserAttribution(), User());

        plat::testing::LogCapture log;
        try {
            manager.Initialize(common::Logs::UserAttribution(), User(name == "empty user id" ? "" : "user-7"));
            // Reached only when Initialize returned without throwing.
            ADD_FAILURE() << name << ": started";
        } catch (const UserAttributionInitException& e) {
            EXPECT_EQ(e.message(), c.Message) << name;
        }
        EXPECT_TRUE(log.contains(c.Message)) << name;
        EXPECT_GE(log.count(c.Severity), 1u) << name;
        // The refused second start must not undo the first; in the other cases nothing may count
        // as started.
        EXPECT_EQ(manager.IsInitialized(), name == "already initialised") << name;
        if (name != "already initialised") {
            // Also holds where discovery did find the recorder but the configuration or the user
            // id was missing.
            EXPECT_EQ(manager.Provider(), nullptr) << name << ": a provider that was not started takes no calls";
        }
    }
    // There is no fixture here to clean up, so the last round's instance is removed by hand.
    UserAttributionManager::ResetInstance();
}

TEST_F(ManagerTest, DiscoveryWithoutOrWithTwoProvidersStartsNothing) {
    // Empties the registry that SetUp filled, for the half without a provider.
    Manager().Providers().Clear();
    {
        plat::testing::LogCapture log;
        EXPECT_THROW(Manager().Initialize(common::Logs::UserAttribution(), User()), UserAttributionInitException);
        EXPECT_TRUE(log.contains("Could not find any valid provider!"));
        // Two entries for one refusal: discovery says why it found nothing, then the manager says
        // that it gives up.
        EXPECT_TRUE(log.contains("No provider found. Abort!"));
    }
    Manager().Providers().Add<RecordingProvider>();
    // Both kinds declare themselves valid, which is what discovery must not resolve by picking
    // one.
    Manager().Providers().Add<OtherRecordingProvider>();
    plat::testing::LogCapture log;
    EXPECT_THROW(Manager().Initialize(common::Logs::UserAttribution(), User()), UserAttributionInitException);
    std::vector<std::string> errors;
    for (const plat::ConsoleLine& line : log.lines())
        if (line.severity == LogSeverity::Error) errors.push_back(line.text);
    // Discovery lists the qualified names in order of registration, and the manager's own refusal
    // comes last.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "We found multiple valid providers. This should not happen. The found types are:",
                          "zarn::testing::RecordingProvider", "zarn::testing::OtherRecordingProvider",
                          "No provider found. Abort!"}));
    EXPECT_FALSE(Manager().IsInitialized());
}

TEST(UserAttributionManager, AFreshEngineStartsAFreshManager) {
    AttributionContent content;
    {
        // The inner scope destroys the first engine while its manager is still started. No
        // ResetInstance follows, because the test is about what a new engine does without one.
        plat::testing::EngineHarness harness(content.Options());
        UserAttributionManager::Instance().Providers().Clear();
        UserAttributionManager::Instance().Providers().Add<RecordingProvider>();
        UserAttributionManager::Instance().Initialize(common::Logs::UserAttribution(), User());
    }
    plat::testing::EngineHarness harness(content.Options());
    EXPECT_FALSE(UserAttributionManager::Instance().IsInitialized()) << "the last engine's start stayed behind";
    // The link now meets a manager that was not started on this engine; the step passes when the
    // frame gets through without an exception or a crash.
    harness.engine().application().inject_deep_link("dasher://open?a=1");
    harness.frame();
    UserAttributionManager::ResetInstance();
}

}  // namespace
}  // namespace zarn::userattribution
