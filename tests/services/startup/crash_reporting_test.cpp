// Crash reporting on the simulated SDK: the check after the first scene, the callbacks waiting
// for it, and the start-up item's log and switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "core/log/log.hpp"
#include "platform/base/errors.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/crashreporting/crash_reporting_application.hpp"
#include "services/crashreporting/crash_reporting_bootstrapper.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::sdk::CrashReportingSdkSim;
using plat::sdk::DependencyStatus;

// Drives the crash-reporting module and its start-up item over the simulated SDK, whose check
// result and duration each test can script. Init starts the check, frames carry it forward, and
// callbacks added meanwhile run when it completes with the final status. The item relies on such a
// callback: it finishes at once and does its logging and switching later. State belongs to one
// engine, so a new harness means a new check and a new simulator to fetch.
class NoContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Log::Null(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

class CrashReporting : public ::testing::Test {
protected:
    // The lines of the start-up channel, in order.
    std::vector<std::string> BootstrapLines() const {
        std::vector<std::string> out;
        // Other channels write to the same console, so the lines are picked by their tag, and
        // their order is kept.
        for (const plat::ConsoleLine& line : console.lines())
            if (line.tag == "bootstrap") out.push_back(line.text);
        return out;
    }
    // Runs the start-up item, which never waits for the SDK.
    void ExecuteTheItem() {
        CrashReportingBootstrapper item;
        NoContext context;
        const plat::async::Task<> run = item.Execute(context);
        ASSERT_TRUE(run.is_succeeded()) << "the item completes at once";
    }

    // Declared before the harness, so the capture is already running when the engine starts and is
    // destroyed after the engine has ended.
    plat::testing::LogCapture console;
    std::optional<plat::testing::EngineHarness> harness{std::in_place};
    // Refers to the simulator of the engine made with the fixture. It must not be used once the
    // harness is reset; a test that rebuilds the engine fetches the new simulator with of().
    CrashReportingSdkSim& sdk = CrashReportingSdkSim::of(harness->engine());
    std::vector<DependencyStatus> seen;
    CrashReportingApplication::Callback record = [this](DependencyStatus status) { seen.push_back(status); };
};

TEST_F(CrashReporting, ACallbackAddedBeforeTheCheckCompletesRunsOnceThenWithTheFinalStatus) {
    // The script has to be set before Init, which starts the check. Two frames leave it pending,
    // and the ten frames further down are more than it needs.
    sdk.script_check(DependencyStatus::UnavailableMissing, 3);
    CrashReportingApplication::Init();
    CrashReportingApplication::AddExecuteAfterInit(record);
    harness->frames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(CrashReportingApplication::Initialized());
    EXPECT_EQ(CrashReportingApplication::SdkStatus(), DependencyStatus::UnavailableDisabled) << "until it completes";

    harness->frames(10);
    // A single entry after all those frames shows that the callback is not called again once it
    // has run.
    EXPECT_EQ(seen, std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing});
    EXPECT_TRUE(CrashReportingApplication::Initialized());
    EXPECT_EQ(CrashReportingApplication::SdkStatus(), DependencyStatus::UnavailableMissing);
    EXPECT_EQ(sdk.checks_started(), 1);
    CrashReportingApplication::Init();
    EXPECT_EQ(sdk.checks_started(), 1) << "once per engine";
}

TEST_F(CrashReporting, ACallbackAddedAfterCompletionRunsAtOnceAndRemovingOneChangesNothing) {
    sdk.script_check(DependencyStatus::Available, 1);
    CrashReportingApplication::Init();
    CrashReportingApplication::AddExecuteAfterInit(record);
    // Removal is accepted but has no effect, even though the check is still pending at this point.
    CrashReportingApplication::RemoveExecuteAfterInit(record);
    harness->frame();
    ASSERT_EQ(seen.size(), 1u) << "the removed callback ran all the same";
    EXPECT_EQ(sdk.apps_created(), 1) << "an available SDK makes its default instance at completion";

    // No frame runs between this call and the comparison, so the callback must have been called
    // inside AddExecuteAfterInit.
    CrashReportingApplication::AddExecuteAfterInit(record);
    EXPECT_EQ(seen, (std::vector<DependencyStatus>{DependencyStatus::Available, DependencyStatus::Available}));
}

TEST_F(CrashReporting, TheItemLogsTheStatusAndSwitchesCollectionOnOnlyWhenTheSdkIsAvailable) {
    struct Case {
        DependencyStatus status;
        std::vector<std::string> lines;
        std::vector<bool> switches;
    };
    // Each case lists the exact lines and the exact changes of the collection switch. An empty
    // list of switches means the setting is not touched at all, which differs from being switched
    // off.
    const Case cases[] = {
        {DependencyStatus::Available,
         {"CrashReportingSdk Initialized:", " - Status: Available", "CrashReportingSdk Application", " - Name: app-x",
          " - ID: 1:42:android:ab", " - ProjectID: project-y"},
         {true}},
        {DependencyStatus::UnavailableUpdateRequired,
         {"CrashReportingSdk Initialized:", " - Status: UnavailableUpdateRequired"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::enum_name(c.status));
        harness.reset();
        harness.emplace();
        console.clear();
        // The fixture's sdk member refers to the engine that was just ended, so the simulator is
        // looked up again for this turn.
        CrashReportingSdkSim& fresh = CrashReportingSdkSim::of(harness->engine());
        fresh.script_check(c.status, 2);
        // The application data is scripted for both cases, so its lines are absent in the second
        // because of the status and not for want of data.
        fresh.script_app({"app-x", "1:42:android:ab", "project-y"});
        CrashReportingApplication::Init();
        ExecuteTheItem();
        EXPECT_TRUE(BootstrapLines().empty()) << "nothing before the check completes";
        harness->frames(5);
        EXPECT_EQ(BootstrapLines(), c.lines);
        EXPECT_EQ(fresh.crash_collection_changes(), c.switches);
    }
}

TEST_F(CrashReporting, ACheckThatNeverCompletesLeavesTheStatusUnavailableAndDelaysNothing) {
    sdk.script_check_never();
    CrashReportingApplication::Init();
    ExecuteTheItem();
    harness->frames(600);
    EXPECT_FALSE(CrashReportingApplication::Initialized());
    // The number itself is checked: the status of a pending check, UnavailableDisabled in the
    // first test, has to keep the value 1.
    EXPECT_EQ(static_cast<int>(CrashReportingApplication::SdkStatus()), 1);
    EXPECT_TRUE(BootstrapLines().empty());
    EXPECT_TRUE(sdk.crash_collection_changes().empty());
}

TEST_F(CrashReporting, AFailingCallbackIsLoggedAndTheOthersStillRunAndACallbackMayAddAnother) {
    std::vector<std::string> order;
    CrashReportingApplication::Init();
    CrashReportingApplication::AddExecuteAfterInit([&](DependencyStatus) {
        order.push_back("first");
        throw plat::InvalidOperationException("first callback broke");
    });
    CrashReportingApplication::AddExecuteAfterInit([&](DependencyStatus) {
        order.push_back("second");
        // The status is known by now, so the new callback runs inside this call, before the loop
        // reaches the third one. That is why "added by second" stands ahead of "third" in the
        // expected order.
        CrashReportingApplication::AddExecuteAfterInit([&](DependencyStatus) { order.push_back("added by second"); });
    });
    CrashReportingApplication::AddExecuteAfterInit([&](DependencyStatus) { order.push_back("third"); });
    harness->frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "added by second", "third"}));
    EXPECT_TRUE(
        console.contains("A crash-reporting callback failed: plat::InvalidOperationException: first callback broke"));
    // More frames after completion must not run the callbacks again, neither the one that threw
    // nor the one added on the way.
    harness->frames(3);
    EXPECT_EQ(order.size(), 4u) << "each ran exactly once";
}

TEST_F(CrashReporting, ANewEngineChecksAnew) {
    CrashReportingApplication::Init();
    harness->frames(2);
    ASSERT_TRUE(CrashReportingApplication::Initialized());
    harness.reset();
    harness.emplace();
    // Completion on the first engine does not carry over to this one.
    EXPECT_FALSE(CrashReportingApplication::Initialized());
    // Added before Init has been called on this engine; the callback is kept and runs when the
    // check started below completes.
    CrashReportingApplication::AddExecuteAfterInit(record);
    EXPECT_TRUE(seen.empty()) << "it waits for this engine's check";
    CrashReportingApplication::Init();
    harness->frames(2);
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace zarn::tubeway2
