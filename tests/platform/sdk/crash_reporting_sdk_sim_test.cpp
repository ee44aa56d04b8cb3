/*
 * Checks the simulated crash reporting SDK, whose answers a test scripts beforehand and then
 * collects as tasks while frames run. A script call sets the outcome and delay for a later
 * request, so it has to come before that request. The simulation also counts requests and records
 * switch changes, which the tests read back.
 */
#include "platform/sdk/crash_reporting_sdk_sim.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::sdk {
namespace {

using namespace std::chrono_literals;

class CrashReportingSdkSimTest : public ::testing::Test {
protected:
    testing::EngineHarness harness;
    CrashReportingSdkSim& sim = CrashReportingSdkSim::of(harness.engine());

    // The frame in which the check ended (0: at the call), or -1 when it had not after `limit`.
    int FramesUntilDone(const async::Task<DependencyStatus>& check, int limit = 20) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (check.is_done()) return frame;
            harness.frame();
        }
        return -1;
    }
};

TEST_F(CrashReportingSdkSimTest, OneSimPerEngine) { EXPECT_EQ(&CrashReportingSdkSim::of(harness.engine()), &sim); }

TEST_F(CrashReportingSdkSimTest, TheCheckCompletesAsScripted) {
    struct Case {
        DependencyStatus result;
        int after_frames;
    };
    // The rows share one simulation and script it anew each time, so a setting left over from the
    // row before would show as a wrong frame count or status.
    for (const Case c : {Case{DependencyStatus::Available, 0}, Case{DependencyStatus::Available, 3},
                         Case{DependencyStatus::UnavailableMissing, 0}, Case{DependencyStatus::UnavailableOther, 2}}) {
        sim.script_check(c.result, c.after_frames);
        const async::Task<DependencyStatus> check = sim.check_and_fix_dependencies();
        EXPECT_EQ(FramesUntilDone(check), c.after_frames) << enum_name(c.result);
        // A status of unavailable is still a normal result: the task succeeds and the caller must
        // look at the value.
        ASSERT_TRUE(check.is_succeeded());
        EXPECT_EQ(check.result(), c.result);
    }
    EXPECT_EQ(sim.checks_started(), 4);
}

// Without a script the check takes one frame, so code that expects the answer at the call itself
// will not find it.
TEST_F(CrashReportingSdkSimTest, ByDefaultTheCheckFindsTheSdkAvailableInTheNextFrame) {
    const async::Task<DependencyStatus> check = sim.check_and_fix_dependencies();
    EXPECT_EQ(FramesUntilDone(check), 1);
    EXPECT_EQ(check.result(), DependencyStatus::Available);
}

TEST_F(CrashReportingSdkSimTest, ACheckThatNeverCompletesStaysPending) {
    sim.script_check_never();
    const async::Task<DependencyStatus> check = sim.check_and_fix_dependencies();
    // Looks on for 120 frames instead of the usual 20, so that a merely slow check is not taken
    // for one that never ends.
    EXPECT_EQ(FramesUntilDone(check, 120), -1);
    EXPECT_FALSE(check.is_done());
}

TEST_F(CrashReportingSdkSimTest, RecordsTheInstanceAndEverySwitchChange) {
    sim.script_app({"app", "1:2:android:3", "project"});
    // Scripting the app only stores its data; the instance is made when it is first asked for.
    EXPECT_EQ(sim.apps_created(), 0);
    EXPECT_EQ(sim.default_app(), (SdkApp{"app", "1:2:android:3", "project"}));
    (void)sim.default_app();
    EXPECT_EQ(sim.apps_created(), 1) << "one default instance, made by the first call";

    EXPECT_FALSE(sim.crash_collection_enabled());
    sim.set_crash_collection_enabled(true);
    sim.set_crash_collection_enabled(true);
    sim.set_crash_collection_enabled(false);
    // Repeating the same value is recorded too, so the list shows the calls made and not just the
    // changes of state.
    EXPECT_EQ(sim.crash_collection_changes(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(sim.crash_collection_enabled());
}

TEST_F(CrashReportingSdkSimTest, ThePushTokenArrivesAfterItsDelayFailsOrNeverComes) {
    // At 60 frames a second, 500 ms is about 30 frames, so the 20 run below are too few and the
    // token must still be pending.
    sim.script_push_token("token-1", 500ms);
    const async::Task<std::string> late = sim.push_token();
    harness.frames(20);  // a third of a second
    EXPECT_FALSE(late.is_done());
    ASSERT_TRUE(harness.complete(late, 30));
    EXPECT_EQ(late.result(), "token-1");

    sim.script_push_token_failure("no messaging service");
    const async::Task<std::string> failed = sim.push_token();
    // The failure is there at once, with no frame run in between.
    ASSERT_TRUE(failed.is_faulted());
    // Rethrowing is the way to read the message out of an exception_ptr. An exception of another
    // type would pass the handler and fail the test.
    try {
        std::rethrow_exception(failed.exception());
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "no messaging service");
    }

    sim.script_push_token_never();
    const async::Task<std::string> never = sim.push_token();
    // About ten seconds of game time, far beyond the delay scripted for the first token.
    harness.frames(600);
    EXPECT_FALSE(never.is_done());
    // Requests are counted when made, whether they succeed, fail or stay pending.
    EXPECT_EQ(sim.push_token_requests(), 3);
}

// The bad count is refused by the script call itself, before a check is started.
TEST_F(CrashReportingSdkSimTest, ANegativeFrameCountIsRefused) {
    EXPECT_THROW(sim.script_check(DependencyStatus::Available, -1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace plat::sdk
