/*
 * Drives the connection listener frame by frame on the engine's virtual clock, with scripted HTTP
 * replies and a simulated native helper that reports the device's status. In the fixture, Script
 * sets the replies and records when pings arrive, Start initializes the listener, and Run and
 * Finish move time on. The tests judge the listener by the number and spacing of its pings, its
 * events and the results of requested checks. The order is script, start, run: a reply has to be
 * in place before the ping that needs it.
 */
#include "backend/network/network_connection_listener.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/model/http/http_requester.hpp"
#include "backend/network/app_state_callback.hpp"
#include "backend/network/nc_listener_settings.hpp"
#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/java_value.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/net/fake_http_client.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::network::connection {
namespace {

using namespace std::chrono_literals;
using plat::net::FakeReply;
using plat::net::TransportStatus;

// The default PingHost. Tests that do not change the host ping this address, so the fake's route
// has to match it.
constexpr const char* kPing = "https://127.0.0.1:9/ping";
// Frames of 1/32 s: the loop's half-second ticks fall on frames exactly.
constexpr float kFrame = 1.0f / 32.0f;

FakeReply Ok() { return FakeReply::respond(200); }
FakeReply Down() { return FakeReply::transport_failure(TransportStatus::ConnectFailure, "refused"); }

class NetworkConnectionListenerTest : public ::testing::Test {
protected:
    // The settings are global to the process. Resetting them before and after keeps what Configure
    // loads in one test out of the next.
    NetworkConnectionListenerTest() { common::Settings::Reset(); }
    ~NetworkConnectionListenerTest() override { common::Settings::Reset(); }

    plat::testing::EngineHarness harness;
    // The helper is looked up in the harness's engine, so the harness must stay declared before
    // it.
    plat::native::NetworkConnectionHelperSim& helper =
        *plat::native::NetworkConnectionHelperSim::find(harness.engine());
    std::shared_ptr<plat::net::FakeHttpClient> fake = std::make_shared<plat::net::FakeHttpClient>();
    std::shared_ptr<http::HttpRequester> requester = std::make_shared<http::HttpRequester>(common::Log::Null(), fake);
    NetworkConnectionListener listener;

    std::mutex pingsMutex;
    std::vector<double> pings;  // virtual seconds of each ping

    double Now() { return plat::to_seconds(harness.engine().clock().monotonic()); }

    // Every ping gets the next reply of the list (the last repeats), and its time is kept.
    void Script(std::vector<FakeReply> replies) {
        // The position lives on the heap because the handler is used after Script returns. Each
        // call of Script starts again at the first reply.
        auto next = std::make_shared<std::size_t>(0);
        fake->route("GET", kPing, [this, replies = std::move(replies), next](const plat::net::HttpRequest&) {
            std::lock_guard lock(pingsMutex);
            pings.push_back(Now());
            // The index stops at the last reply: two replies are used as 0, 1, 1, 1. The list must
            // hold at least one.
            return replies[std::min((*next)++, replies.size() - 1)];
        });
    }
    std::size_t PingCount() {
        std::lock_guard lock(pingsMutex);
        return pings.size();
    }
    // The persistent settings of the listener, every key written.
    void Configure(const NCListenerSettings& settings) {
        // Writing every key matters, because a missing switch or second-chance pause would merge
        // as off. Call this before Start, as the tests do.
        const std::filesystem::path folder = harness.persistent_path() / "settings";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "zarn.network.connection.listener.json")
            << common::SettingsClassOf<NCListenerSettings>().Serialize(&settings);
        common::Settings::Configure(harness.persistent_path(),
                                    plat::PackageFiles(std::string(ZARN_SOURCE_DIR) + "/content/package"));
    }
    void Start() { listener.Initialize(requester, common::Logs::Network()); }
    // Time moves in whole frames: 1.0 s is 32 frames, and 3.0 + kFrame is 97. Rounding keeps a
    // float error from losing a frame.
    void Run(double seconds) { harness.frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    template <class T>
    bool Finish(const plat::async::Task<T>& task, double seconds = 30.0) {
        // Gives up after the given virtual time, 960 frames for the default 30 s, so a task that
        // does not finish fails the test and does not hang it.
        return harness.until([&] { return task.is_done(); }, static_cast<int>(seconds / kFrame), kFrame);
    }
};

TEST_F(NetworkConnectionListenerTest, WhileOnlineTheIntervalGrowsByThreeSecondsUpToThirty) {
    Script({Ok()});
    Start();
    // The eleven expected waits add up to 165 + 30 = 195 s, so 240 s leaves room for the last of
    // them.
    Run(240.0);
    const std::vector<double> expected = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30};
    // Eleven waits need twelve pings.
    ASSERT_GE(pings.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(pings[i + 1] - pings[i], expected[i], 1e-6) << "wait " << i + 1;
    EXPECT_TRUE(listener.IsInternetAvailable());
    EXPECT_EQ(listener.CurrentNetworkStatus(), NetworkStatus::Invalid) << "the helper reported nothing";
}

TEST_F(NetworkConnectionListenerTest, OnlineToOfflineTakesTwoFailedPingsAndOneFailureIsForgiven) {
    struct Case {
        const char* name;
        std::vector<FakeReply> replies;
        bool online;
        double nextWait;  // from the second ping of the failed check to the next ping
        int availabilityChanges;
    };
    // The first successful check is itself one change, from unavailable to available, so going
    // offline makes two. After a forgiven failure the interval keeps growing, from 3 to 6 s; once
    // offline, the next ping comes after 3 s.
    Case cases[] = {
        {"both fail", {Ok(), Down(), Down(), Ok()}, false, 3.0, 2},
        {"the second succeeds", {Ok(), Down(), Ok(), Ok()}, true, 6.0, 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own listener, because one can be initialized just once and the
        // interval must start at 3 s.
        NetworkConnectionListener own;
        {
            std::lock_guard lock(pingsMutex);
            pings.clear();
        }
        Script(c.replies);
        int changes = 0;
        own.InternetAvailabilityChanged().add_listener([&](bool) { ++changes; });
        own.Initialize(requester, common::Logs::Network());
        // One frame more than 3 s lets the second check send its ping but not yet its second
        // chance.
        Run(3.0 + kFrame);
        ASSERT_EQ(PingCount(), 2u) << "the first check, then the one 3 s later";
        Run(0.25);
        ASSERT_EQ(PingCount(), 3u);
        // A wait ends on a frame: 0.1 s is 3.2 frames, so the ping comes at the fourth, after
        // 0.125 s. That is why one frame of tolerance is allowed.
        EXPECT_NEAR(pings[2] - pings[1], 0.1, kFrame) << "the second chance comes 0.1 s later";
        EXPECT_EQ(own.IsInternetAvailable(), c.online);
        EXPECT_EQ(changes, c.availabilityChanges);
        Run(c.nextWait + 0.5);
        ASSERT_EQ(PingCount(), 4u);
        EXPECT_NEAR(pings[3] - pings[2], c.nextWait, kFrame);
        // Without this the listener could go on pinging the shared route and spoil the next case's
        // count.
        own.Shutdown();
    }
}

TEST_F(NetworkConnectionListenerTest, TheDevicesStatusDecidesBeforeAnyPing) {
    struct Case {
        std::optional<int> reported;
        bool pinged;
        bool online;
        NetworkStatus status;
    };
    // Only a reported 0 rules out the ping. No report at all leaves the status Invalid, yet the
    // ping still runs and decides.
    const Case cases[] = {
        {0, false, false, NetworkStatus::NoConnection},
        {std::nullopt, true, true, NetworkStatus::Invalid},
        {1, true, true, NetworkStatus::ConnectedToWIFI},
        {2, true, true, NetworkStatus::ConnectedToData},
    };
    Script({Ok()});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        fake->clear_requests();
        // The status must be set before Initialize, since the test expects to read it as soon as
        // that returns, with no frame run.
        helper.set_initial_status(c.reported);
        NetworkConnectionListener own;
        own.Initialize(requester, common::Logs::Network());
        EXPECT_EQ(own.CurrentNetworkStatus(), c.status) << "reported before CreateInstance returned";
        Run(10.0);
        EXPECT_EQ(fake->request_count() > 0, c.pinged);
        EXPECT_EQ(own.IsInternetAvailable(), c.online);
        own.Shutdown();
    }
}

TEST_F(NetworkConnectionListenerTest, NothingIsPingedWhilePausedHoweverLong) {
    Script({Ok()});
    Start();
    Run(1.0);
    ASSERT_EQ(PingCount(), 1u);
    // The pause lasts 600 s, far beyond the 3 s interval, so the next check is long overdue when
    // the application resumes. Still just one ping follows, not one for each missed interval.
    harness.engine().application().inject_pause(true);
    Run(600.0);
    EXPECT_EQ(PingCount(), 1u);
    harness.engine().application().inject_pause(false);
    Run(0.5);
    EXPECT_EQ(PingCount(), 2u) << "the overdue check runs at the next tick";
}

TEST_F(NetworkConnectionListenerTest, AStatusChangeIsCheckedAtTheNextTickAndNotifiedOnTheMainThread) {
    Script({Ok()});
    std::vector<NetworkStatus> seen;
    std::vector<std::thread::id> threads;
    listener.NetworkStatusChanged().add_listener([&](NetworkStatus s) {
        seen.push_back(s);
        threads.push_back(std::this_thread::get_id());
    });
    listener.InternetAvailabilityChanged().add_listener([&](bool) { threads.push_back(std::this_thread::get_id()); });
    Start();
    Run(1.0);
    ASSERT_EQ(PingCount(), 1u);
    ASSERT_TRUE(helper.report(1));
    ASSERT_TRUE(helper.report(1));  // the helper may repeat itself
    // Both reports have to arrive before time moves on, or the half second could pass without
    // them.
    ASSERT_TRUE(helper.wait_delivered());
    Run(0.5);
    EXPECT_EQ(PingCount(), 2u) << "checked at once, not 3 s after the first";
    // The repeated report brings no second notification, because the status did not change.
    EXPECT_EQ(seen, std::vector<NetworkStatus>{NetworkStatus::ConnectedToWIFI});
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    // One entry is from the status change and one from the first check finding the internet; the
    // second check finds it still there and raises nothing.
    EXPECT_EQ(threads.size(), 2u);
}

TEST_F(NetworkConnectionListenerTest, ARequestedCheckAnswersWithTheNextCheckToFinish) {
    Script({Down()});
    Start();
    Run(1.0);
    // A single ping, although it failed: the second chance is given when the listener was online
    // before, and here it never was.
    ASSERT_EQ(PingCount(), 1u);
    // Replaces the route with one whose reply takes 1 s, which leaves time to ask again while the
    // check is under way.
    fake->route("GET", kPing, [this](const plat::net::HttpRequest&) {
        std::lock_guard lock(pingsMutex);
        pings.push_back(Now());
        return FakeReply::respond(200).after(1s);
    });
    plat::async::Task<bool> idle = listener.ScheduleInternetConnectionCheck();
    Run(0.5);
    EXPECT_EQ(PingCount(), 2u) << "asked for, the check comes at the next tick";
    EXPECT_FALSE(idle.is_done());
    Run(0.25);
    // At most 0.75 s have passed since the ping, so its reply is still on the way and this request
    // joins the running check.
    plat::async::Task<bool> during = listener.ScheduleInternetConnectionCheck();
    ASSERT_TRUE(Finish(during));
    EXPECT_TRUE(idle.result());
    EXPECT_TRUE(during.result()) << "a check already under way answers it";
    EXPECT_EQ(PingCount(), 2u);

    plat::async::CancellationSource caller;
    plat::async::Task<bool> canceled = listener.ScheduleInternetConnectionCheck(caller.token());
    caller.cancel();
    // The task is canceled right away, with no frame needed.
    EXPECT_TRUE(canceled.is_canceled());
    plat::async::CancellationSource already;
    already.cancel();
    EXPECT_TRUE(listener.ScheduleInternetConnectionCheck(already.token()).is_canceled());
}

TEST_F(NetworkConnectionListenerTest, ShuttingDownEndsTheLoopAndTheChecksStillWaiting) {
    Script({FakeReply::silence()});
    Start();
    // Half a second is enough for the first ping to go out; with silence as the reply it stays in
    // flight until the shutdown cancels it.
    Run(0.5);
    plat::async::Task<bool> waiting = listener.ScheduleInternetConnectionCheck();
    listener.Shutdown();
    EXPECT_TRUE(waiting.is_canceled());
    EXPECT_TRUE(listener.ScheduleInternetConnectionCheck().is_canceled());
    EXPECT_FALSE(helper.is_running());
    // The count is taken after the shutdown, so a ping during the next 60 s would show that the
    // loop still runs.
    const std::size_t pinged = PingCount();
    Run(60.0);
    EXPECT_EQ(PingCount(), pinged);
    EXPECT_EQ(fake->in_flight(), 0) << "the ping under way was canceled";
}

TEST_F(NetworkConnectionListenerTest, AFailingCheckIsLoggedAndPollingGoesOn) {
    // An offline interval too large for the clock fails the offline check.
    NCListenerSettings settings;
    settings.CheckIntervalInSeconds_NoConnection = 1e12f;
    Configure(settings);
    plat::testing::LogCapture logs;
    // The first reply leads into the offline branch, where the huge interval makes the check
    // throw. The second leads into the online branch, which does not use that interval.
    Script({Down(), Ok()});
    Start();
    plat::async::Task<bool> requested = listener.ScheduleInternetConnectionCheck();
    Run(0.5);
    EXPECT_TRUE(logs.contains("Network check failed: plat::ArgumentOutOfRangeException"));
    EXPECT_GE(logs.count(plat::LogSeverity::Error), 1u);
    ASSERT_TRUE(Finish(requested, 5.0)) << "the loop went on after the failure";
    // True shows that the failed check did not answer the request: it stayed open until the next
    // check succeeded.
    EXPECT_TRUE(requested.result());
}

TEST_F(NetworkConnectionListenerTest, OnlySuccessfulPingsWithAReadableDateSetTheServerTime) {
    plat::net::HttpHeaders dated{{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    plat::net::HttpHeaders badly{{"Date", "yesterday"}};
    // The first four checks use five replies, because a failure while online costs a second ping.
    // The sixth reply, a success with a readable date, is left for the fifth check. The 503
    // carries that same date, to show that a date alone is not enough.
    Script({FakeReply::respond(200), FakeReply::respond(200, {}, badly), FakeReply::respond(503, {}, dated), Down(),
            Down(), FakeReply::respond(200, {}, dated)});
    Start();
    for (int check = 0; check < 4; ++check) {
        ASSERT_TRUE(Finish(listener.ScheduleInternetConnectionCheck()));
        EXPECT_FALSE(listener.HasFetchedServerTime()) << "check " << check;
        EXPECT_EQ(listener.ServerTime(), plat::DateTime::min_value());
    }
    ASSERT_TRUE(Finish(listener.ScheduleInternetConnectionCheck()));
    ASSERT_TRUE(listener.HasFetchedServerTime());
    EXPECT_EQ(listener.ServerTime(), plat::DateTime::from_parts(1994, 11, 15, 8, 12, 31));
    // The server time runs on with the clock between pings: 31 s plus the 2 s just run gives 33.
    Run(2.0);
    EXPECT_EQ(listener.ServerTime(), plat::DateTime::from_parts(1994, 11, 15, 8, 12, 33));
}

TEST_F(NetworkConnectionListenerTest, InitializesOnceAndNeedsTheNativeHelper) {
    Start();
    EXPECT_TRUE(listener.IsInitialized());
    // Catching the exception by hand lets the test compare its message as well as its type.
    try {
        Start();
        ADD_FAILURE() << "initialized twice";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Already initialized");
    }
}

// Uses a bare engine without the fixture, whose harness supplies the simulated helper. The Java
// class is then not found, and Initialize has to pass that exception on and undo what it began.
TEST(NetworkConnectionListenerWithoutHelper, FailsToInitializeAndStaysUninitialized) {
    plat::Engine engine;
    NetworkConnectionListener listener;
    try {
        listener.Initialize(
            std::make_shared<http::HttpRequester>(common::Log::Null(), std::make_shared<plat::net::FakeHttpClient>()),
            common::Log::Null());
        ADD_FAILURE() << "initialized without a helper";
    } catch (const plat::native::JavaException& e) {
        EXPECT_EQ(e.message(), "java.lang.ClassNotFoundException: com.zarn.utility.network.NetworkConnectionHelper");
    }
    EXPECT_FALSE(listener.IsInitialized());
    // One frame runs before the search, so that an object whose removal was put off to the frame's
    // end is gone by then.
    engine.step(0.1f);
    EXPECT_EQ(engine.find_object_of_type<AppStateCallback>(true), nullptr) << "nothing is left behind";
}

}  // namespace
}  // namespace zarn::network::connection
