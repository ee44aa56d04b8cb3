// Start-up item "user-attribution" on the messaging simulation's push token and a scripted
// account: who is reported, in which order, and what a missing or late token does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attribution_content.hpp"
#include "attribution_start_up.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/logs.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "recording_provider.hpp"
#include "services/attribution/user_attribution_bootstrapper.hpp"
#include "services/attribution/user_attribution_init_exception.hpp"
#include "services/attribution/user_attribution_manager.hpp"
#include "services/attribution/user_attribution_service.hpp"
#include "support/scripted_account.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::sdk::CrashReportingSdkSim;
using userattribution::UserAttributionManager;
using zarn::testing::RecordingProvider;
using zarn::testing::ScriptedAccount;

// Each test runs the real item against a manager whose only provider records its calls. The usual
// order is Prepare, then a script for the push token through Sim(), then Run, and finally
// harness->complete on the returned task.
class AttributionStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        UserAttributionManager::ResetInstance();
        harness.emplace(content.Options());
        // The kinds already registered must go, because a second valid one beside the recorder
        // would make discovery give none.
        UserAttributionManager::Instance().Providers().Clear();
        UserAttributionManager::Instance().Providers().Add<RecordingProvider>();
    }
    // Also called by hand at the top of the loops below, so it has to leave a state from which
    // SetUp can start again.
    void TearDown() override {
        harness.reset();
        UserAttributionManager::ResetInstance();
    }

    // The account as "auth" leaves it, the device on- or offline and the recorded consent.
    void Prepare(ScriptedAccount::Kind account, bool online = true, ConsentStatus consent = ConsentStatus::Given) {
        zarn::testing::PrepareServices(services, *harness, account, online, consent);
    }
    // The deadline limits how long the item waits for the push token. Emplacing replaces the item
    // of an earlier case, whose task must be finished by then.
    plat::async::Task<> Run(plat::Duration deadline = UserAttributionBootstrapper::DefaultTokenDeadline) {
        item.emplace(common::Logs::UserAttribution(), services, deadline);
        return item->Execute(context);
    }
    // The simulation belongs to the current engine, so a script set before SetUp runs again does
    // not carry over to the next case.
    CrashReportingSdkSim& Sim() { return CrashReportingSdkSim::of(harness->engine()); }
    // Gives null while no provider has started, which lets a test assert that nothing was started.
    static RecordingProvider* Provider() {
        return dynamic_cast<RecordingProvider*>(UserAttributionManager::Instance().Provider());
    }

    // Declared before the harness and so destroyed after it.
    zarn::testing::AttributionContent content;
    std::optional<plat::testing::EngineHarness> harness;
    Services services;
    zarn::testing::StartUpContext context;
    std::optional<UserAttributionBootstrapper> item;
};

struct UserCase {
    const char* Name;
    ScriptedAccount::Kind Account;
    // The complete list of calls in order; an additional or swapped call fails the comparison.
    std::vector<std::string> Reported;
};

TEST_F(AttributionStartUp, ANewUserRegistersBeforeTheLoginAndThenTheUninstallTokenFollows) {
    const UserCase cases[] = {
        {"new", ScriptedAccount::Kind::Registered, {"complete_registration", "login", "(uninstall token)"}},
        {"returning", ScriptedAccount::Kind::Stored, {"login", "(uninstall token)"}},
    };
    for (const UserCase& c : cases) {
        // The framework has already run SetUp once for the test, so each round first tears that
        // state down and then builds its own engine and manager.
        TearDown();
        SetUp();
        // The services still hold the last round's account and profile; starting from an empty set
        // keeps a stored login from leaking into the next case.
        services = Services();
        Prepare(c.Account);
        Sim().script_push_token("push-7");
        auto run = Run();
        ASSERT_TRUE(harness->complete(run)) << c.Name;
        ASSERT_TRUE(run.is_succeeded()) << c.Name << ": " << plat::message_of(run.exception());
        // The item publishes its service into the same set of services it was given, where later
        // code finds it.
        EXPECT_NE(std::dynamic_pointer_cast<UserAttributionService>(services.UserAttribution), nullptr) << c.Name;
        ASSERT_NE(Provider(), nullptr) << c.Name;
        EXPECT_EQ(Provider()->User().UserID, "user-7") << c.Name;
        EXPECT_EQ(Provider()->Names(), c.Reported) << c.Name;
        // The token comes last in both cases, so the final call carries the bytes scripted above
        // as text.
        EXPECT_EQ(Provider()->Calls.back().Data, (userattribution::AttributionData{{"token", "push-7"}})) << c.Name;
        EXPECT_EQ(Sim().push_token_requests(), 1) << c.Name;
    }
}

// Having no user is a normal outcome: the task succeeds, yet no provider is created and the
// manager stays unstarted.
TEST_F(AttributionStartUp, AnAccountWithoutAUserStartsNothing) {
    Prepare(ScriptedAccount::Kind::None);
    auto run = Run();
    ASSERT_TRUE(harness->complete(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    EXPECT_EQ(UserAttributionManager::Instance().Provider(), nullptr);
    EXPECT_FALSE(UserAttributionManager::Instance().IsInitialized());
}

TEST_F(AttributionStartUp, OfflineNoTokenIsAskedForAndAttributionStartsWithout) {
    Prepare(ScriptedAccount::Kind::Stored, false);
    auto run = Run();
    ASSERT_TRUE(harness->complete(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    // Being offline is noticed before the request, so the item does not have to run into its
    // deadline.
    EXPECT_EQ(Sim().push_token_requests(), 0);
    ASSERT_NE(Provider(), nullptr);
    EXPECT_EQ(Provider()->Names(), (std::vector<std::string>{"login", "(uninstall token)"}));
    // The provider is still told about the token, only with an empty one.
    EXPECT_EQ(Provider()->Calls.back().Data, (userattribution::AttributionData{{"token", ""}}));
}

// The token is best effort: start-up logs its loss and goes on with an empty one.
TEST_F(AttributionStartUp, ATokenThatFailsOrNeverComesIsLoggedAndStartUpGoesOn) {
    for (const bool never : {true, false}) {
        TearDown();
        SetUp();
        services = Services();
        Prepare(ScriptedAccount::Kind::Stored);
        // The script has to be in place before Run, because the item requests the token during its
        // run.
        if (never) Sim().script_push_token_never();
        else Sim().script_push_token_failure("messaging unavailable");
        plat::testing::LogCapture log;
        // An explicit deadline keeps the waiting checks independent of the default one.
        auto run = Run(std::chrono::seconds(1));
        if (never) {
            // Fifty frames stay short of the one-second deadline, so the item must still be
            // waiting and must not have logged the loss yet.
            harness->frames(50);
            EXPECT_FALSE(run.is_done()) << "the item waits for the token until its deadline";
            EXPECT_FALSE(log.contains("Failed to get uninstall token for user attribution"));
        }
        ASSERT_TRUE(harness->complete(run, 120)) << "the deadline ends the wait";
        ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
        EXPECT_TRUE(log.contains("Failed to get uninstall token for user attribution"));
        // Only the failing request has a cause to report; when the token never comes, the wait
        // simply runs out.
        if (!never) {
            EXPECT_TRUE(log.contains("messaging unavailable")) << "the cause is logged";
        }
        ASSERT_NE(Provider(), nullptr);
        // Both ways of losing the token end in the same calls as being offline: the login, then an
        // empty token.
        EXPECT_EQ(Provider()->Names(), (std::vector<std::string>{"login", "(uninstall token)"}));
        EXPECT_EQ(Provider()->Calls.back().Data, (userattribution::AttributionData{{"token", ""}}));
    }
}

TEST_F(AttributionStartUp, TheProviderGetsThePlayersConsent) {
    // NotAsked counts as no consent, the same as Refused; only Given yields true. The pairs are
    // written out so that the braced list has an element type to deduce.
    for (const auto& [consent, given] :
         {std::pair{ConsentStatus::Given, true}, std::pair{ConsentStatus::Refused, false},
          std::pair{ConsentStatus::NotAsked, false}}) {
        TearDown();
        SetUp();
        services = Services();
        Prepare(ScriptedAccount::Kind::Stored, true, consent);
        auto run = Run();
        ASSERT_TRUE(harness->complete(run));
        // The provider is started in all three cases, since consent decides what it may send and
        // not whether it exists.
        ASSERT_NE(Provider(), nullptr);
        EXPECT_EQ(Provider()->HasGDPRConsent(), given) << plat::enum_name(consent);
    }
}

// Attribution that cannot start is a broken build: the item fails and with it start-up.
TEST_F(AttributionStartUp, WithoutAProviderTheItemFails) {
    // Undoes the registration made in SetUp, so discovery finds nothing.
    UserAttributionManager::Instance().Providers().Clear();
    Prepare(ScriptedAccount::Kind::Stored);
    auto run = Run();
    ASSERT_TRUE(harness->complete(run));
    // The exception is kept in the task; complete() returns normally and the failure is read from
    // the task afterwards.
    ASSERT_TRUE(run.is_faulted());
    // This is the text the manager throws when discovery comes back empty, passed through the item
    // unchanged.
    EXPECT_EQ(plat::message_of(run.exception()), "No provider found. Abort!");
}

}  // namespace
}  // namespace zarn::tubeway2
