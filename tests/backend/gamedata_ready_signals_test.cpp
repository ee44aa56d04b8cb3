/*
 * Runs RunSignalProducer with producers that succeed, throw, return early or are cancelled, and
 * checks that both signals are complete once the run has ended. A signal the producer set keeps
 * its value, and one it left unset ends as false, so a waiter is released instead of hanging. The
 * returned task still carries the producer's own fault or cancellation.
 */
#include "backend/citadel/gamedata_ready_signals.hpp"

#include <gtest/gtest.h>

#include "platform/async/async.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::async::Task;

class GamedataReadySignalsTest : public ::testing::Test {
protected:
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
};

TEST_F(GamedataReadySignalsTest, EveryPathOfTheProducerEndsBothSignals) {
    struct Case {
        const char* name;
        std::function<Task<>(GamedataReadySignals&)> work;
        bool manifest, gamedata;
        bool fails;
    };
    plat::async::TaskCompletionSource<> never;
    const Case cases[] = {
        {"success",
         [](GamedataReadySignals& s) -> Task<> {
             s.ManifestReady.set_result(true);
             s.GamedataReady.set_result(true);
             co_return;
         },
         true, true, false},
        {"failure after the manifest",
         [](GamedataReadySignals& s) -> Task<> {
             s.ManifestReady.set_result(true);
             throw plat::IOException("download failed");
             co_return;
         },
         true, false, true},
        {"failure before anything",
         [](GamedataReadySignals&) -> Task<> {
             throw plat::TimeoutException("offline");
             co_return;
         },
         false, false, true},
        {"returns without signalling", [](GamedataReadySignals&) -> Task<> { co_return; }, false, false, false},
    };
    for (const Case& c : cases) {
        // Fresh signals for each row, since a completed signal would carry its value into the next
        // one. No frame is run before the checks, so these producers must finish within the call
        // itself.
        auto signals = std::make_shared<GamedataReadySignals>();
        auto run = RunSignalProducer(signals, c.work);
        ASSERT_TRUE(signals->ManifestReady.task().is_done()) << c.name;
        ASSERT_TRUE(signals->GamedataReady.task().is_done()) << c.name;
        EXPECT_EQ(signals->ManifestReady.task().result(), c.manifest) << c.name;
        EXPECT_EQ(signals->GamedataReady.task().result(), c.gamedata) << c.name;
        EXPECT_EQ(run.is_faulted(), c.fails) << c.name;
        (void)run.exception();
    }
}

TEST_F(GamedataReadySignalsTest, ACancelledProducerEndsThemWhenItEnds) {
    auto signals = std::make_shared<GamedataReadySignals>();
    plat::async::CancellationSource limit;
    auto run = RunSignalProducer(signals, [&](GamedataReadySignals&) -> Task<> {
        co_await plat::async::delay(std::chrono::seconds(10), limit.token());
    });
    // While the producer waits, the signal must stay open: ending it early would tell waiters
    // false too soon.
    EXPECT_FALSE(signals->GamedataReady.task().is_done());
    // The limit falls due at 3 s of manual time, well before the 10 s delay, so the wait ends by
    // cancellation and not by running out.
    limit.cancel_after(std::chrono::seconds(3));
    clock.advance(std::chrono::seconds(3));
    runtime.run_frame();
    EXPECT_TRUE(run.is_canceled());
    EXPECT_FALSE(signals->ManifestReady.task().result());
    EXPECT_FALSE(signals->GamedataReady.task().result());
}

}  // namespace
}  // namespace zarn::tubeway2
