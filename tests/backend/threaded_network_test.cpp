// The requester and the listener with free-running pool threads, for ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "backend/model/http/http_requester.hpp"
#include "backend/network/network_connection_listener.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "platform/async/runtime.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/net/fake_http_client.hpp"
#include "support/temp_folder.hpp"

namespace zarn::http {
namespace {

using namespace std::chrono_literals;
using plat::net::FakeReply;

constexpr const char* kUri = "https://127.0.0.1:9/ping";

// Real threads send the requests while this thread alone moves the manual clock and runs the
// frames, so the delayed replies depend on the loop below.
TEST(HttpRequesterThreads, FiftyCallersShareFourSlots) {
    plat::ManualClock clock;
    plat::async::Runtime runtime(clock, plat::async::PoolMode::threads(4));
    auto fake = std::make_shared<plat::net::FakeHttpClient>();
    fake->route("GET", kUri, FakeReply::respond(200).after(10ms));
    auto config = HttpRequester::Configuration::Default();
    // The clock may run far ahead while callers wait for a slot. 500 requests of 10 ms through
    // four slots need at least 1.25 s of it, and an hour keeps the timeout out of the result.
    config->Timeout = 1h;
    HttpRequester requester(common::Log::Null(), fake, config);

    constexpr int kCallers = 50, kEach = 10;
    std::atomic<int> ended{0}, succeeded{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                const auto sent = requester.Request(plat::net::HttpRequest("GET", kUri), {});
                while (!sent.is_done()) std::this_thread::sleep_for(100us);
                if (sent.is_succeeded() && sent.result().status == 200) ++succeeded;
                // Counts failures too, so the driving loop ends once each request has an outcome,
                // whatever that is.
                ++ended;
            }
        });
    }
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (ended.load() < kCallers * kEach && std::chrono::steady_clock::now() < limit) {
        // Time moves before the frame runs, so the frame already sees the replies that have become
        // due.
        clock.advance(10ms);
        runtime.run_frame();
        std::this_thread::sleep_for(200us);
    }
    for (auto& t : callers) t.join();
    EXPECT_EQ(succeeded.load(), kCallers * kEach);
    // Equality checks both sides: no more than four requests at once, and all four slots really
    // used.
    EXPECT_EQ(fake->max_in_flight(), 4);
}

}  // namespace
}  // namespace zarn::http

namespace zarn::network::connection {
namespace {

using namespace std::chrono_literals;
using plat::net::FakeReply;

// Brings together what touches the listener at the same time: connection reports from the helper,
// requested checks, the engine's steps and a thread that keeps reading its state.
TEST(NetworkConnectionListenerThreads, HelperThreadLoopChecksAndReadsMeet) {
    common::Settings::Reset();
    const zarn::testing::TempFolder data;
    plat::EngineConfig config;
    config.persistent_data_path = data.path();
    config.pool = plat::async::PoolMode::threads(4);
    plat::Engine engine(config);
    plat::native::NetworkConnectionHelperSim& helper = plat::native::NetworkConnectionHelperSim::install(engine);
    auto fake = std::make_shared<plat::net::FakeHttpClient>();
    // Atomic because the route's handler may be called from more than one thread.
    std::atomic<int> pings{0};
    fake->route("GET", "https://127.0.0.1:9/ping", [&](const plat::net::HttpRequest&) {
        const plat::net::HttpHeaders dated{{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
        // Pings 3, 6, 9 and so on fail and the others succeed, so the availability keeps changing
        // during the run.
        return ++pings % 3 == 0 ? FakeReply::transport_failure(plat::net::TransportStatus::ConnectFailure)
                                : FakeReply::respond(200, {}, dated).after(std::chrono::milliseconds(30));
    });
    auto requester = std::make_shared<http::HttpRequester>(common::Log::Null(), fake);
    NetworkConnectionListener listener;
    int changes = 0;
    // Subscribed before Initialize, so a change caused by the very first check is counted as well.
    listener.InternetAvailabilityChanged().add_listener([&](bool) { ++changes; });
    listener.Initialize(requester, common::Log::Null());

    std::atomic<bool> stop{false};
    // The values are discarded; the calls are there to overlap with the listener's own updates.
    std::thread reader([&] {
        while (!stop.load()) {
            (void)listener.IsInternetAvailable();
            (void)listener.CurrentNetworkStatus();
            (void)listener.HasFetchedServerTime();
            (void)listener.ServerTime();
            std::this_thread::sleep_for(50us);
        }
    });
    std::vector<plat::async::Task<bool>> requested;
    for (int frame = 0; frame < 600; ++frame) {
        // Reports alternate every 20 frames: 1 at frames 0, 40 and 80, 2 at frames 20, 60 and 100.
        if (frame % 20 == 0) {
            ASSERT_TRUE(helper.report(frame % 40 == 0 ? 1 : 2));
        }
        // Requests 40 checks in all, at frames 0, 15, 30 up to 585. At multiples of 60 a check
        // meets a report in the same frame.
        if (frame % 15 == 0) requested.push_back(listener.ScheduleInternetConnectionCheck());
        engine.step(0.05f);
        std::this_thread::sleep_for(200us);
    }
    // The reader is stopped and joined before Shutdown, so no getter runs alongside it.
    stop = true;
    reader.join();
    listener.Shutdown();
    // One more step after the shutdown, after which even checks requested late must be done. Their
    // results are not looked at.
    engine.step(0.05f);
    for (const auto& t : requested) EXPECT_TRUE(t.is_done());
    // More than three pings means that the failing third one was among them.
    EXPECT_GT(pings.load(), 3);
    EXPECT_GT(changes, 0);
    common::Settings::Reset();
}

}  // namespace
}  // namespace zarn::network::connection
