/*
 * Exercises the free functions that find their runtime through the installed one: delays, yields,
 * cancellation wrappers and ways to start work on the pool, a dedicated thread or the main queue.
 * Time moves only when a test advances the manual clock, and due timers and pool jobs are served
 * when it then runs a frame. Hence the usual order is start, advance, run_frame, check. The
 * dedicated thread is outside that scheme and is synchronized with events instead.
 */
#include "platform/async/functions.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

using sys::MainThread;

class FunctionsTest : public RuntimeTest {};

TEST_F(FunctionsTest, DelaysResumeInDueOrderOnManualTime) {
    std::vector<std::string> log;
    auto sleeper = [&](std::string name, Duration d) -> Task<> {
        co_await delay(d);
        log.push_back(name + (MainThread::is_current() ? "" : " off main"));
    };
    // Braced initializers are evaluated left to right, so 100a starts before 100b. That order
    // decides the log for the two equal due times.
    Task<> tasks[] = {sleeper("300", 300ms), sleeper("100a", 100ms), sleeper("200", 200ms), sleeper("100b", 100ms)};
    rt.run_frame();
    EXPECT_TRUE(log.empty());
    clock.advance(150ms);
    rt.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"100a", "100b"}));
    // The clock now stands at exactly 300 ms: a timer is due when its time is reached, not only
    // once it has passed. Both remaining sleepers fire in one frame, ordered by due time.
    clock.advance(150ms);
    rt.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"100a", "100b", "200", "300"}));
    for (auto& t : tasks) EXPECT_TRUE(t.is_succeeded());
    EXPECT_TRUE(delay(0ms).is_succeeded());
}

TEST_F(FunctionsTest, CancelingADelayEndsItCanceledAndFreesTheTimer) {
    CancellationSource source;
    Task<> waiting = delay(10s, source.token());
    EXPECT_EQ(rt.timers().pending(), 1u);
    source.cancel();
    // No frame is run in between: canceling a delay completes it inside cancel(), unlike the waits
    // of the frame scheduler.
    EXPECT_TRUE(waiting.is_canceled());
    EXPECT_EQ(outcome_of(waiting), "plat::OperationCanceledException: The operation was canceled.");
    EXPECT_EQ(rt.timers().pending(), 0u) << "the timer goes with the cancellation";

    Task<> already = delay(1s, source.token());
    EXPECT_TRUE(already.is_canceled()) << "a canceled token starts no timer";
    EXPECT_EQ(rt.timers().pending(), 0u);

    // The other way round: the timer wins and the registration goes.
    CancellationSource later;
    Task<> fired = delay(1s, later.token());
    clock.advance(1s);
    rt.run_frame();
    EXPECT_TRUE(fired.is_succeeded());
    // Canceling after the timer has fired must not change the finished task.
    later.cancel();
    EXPECT_TRUE(fired.is_succeeded());
}

TEST_F(FunctionsTest, YieldOnTheMainThreadResumesAtTheNextPump) {
    std::vector<int> log;
    auto body = [&]() -> Task<> {
        log.push_back(1);
        co_await yield();
        log.push_back(2);
    };
    Task<> task = body();
    EXPECT_EQ(log, std::vector<int>{1});
    // Pumping the main queue alone is enough; a yield needs neither a frame tick nor the clock.
    rt.main().pump();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(task.is_succeeded());
}

TEST_F(FunctionsTest, WithCancellationEndsAtOnceAndTheInnerTaskGoesOn) {
    TaskCompletionSource<int> inner;
    CancellationSource source;
    Task<int> guarded = with_cancellation(inner.task(), source.token());
    EXPECT_FALSE(guarded.is_done());
    source.cancel();
    EXPECT_EQ(outcome_of(guarded), "plat::OperationCanceledException: The operation was canceled.");
    // Only the wrapper was canceled. The inner task stays pending and can still be completed by
    // its source.
    EXPECT_FALSE(inner.task().is_done());
    inner.set_exception(probe("late"));  // counts as observed: TearDown sees no report

    TaskCompletionSource<int> mirrored;
    CancellationSource unused;
    Task<int> passes = with_cancellation(mirrored.task(), unused.token());
    mirrored.set_result(3);
    EXPECT_EQ(passes.result(), 3);
}

TEST_F(FunctionsTest, RunOnThePool) {
    std::thread::id main_id = std::this_thread::get_id();

    CancellationSource canceled_src;
    canceled_src.cancel();
    bool ran = false;
    // The lambda captures ran by reference, and the frame that follows gives the pool its chance
    // to run it, so a false flag means the job was really skipped.
    Task<> skipped = run([&] { ran = true; }, canceled_src.token());
    rt.run_frame();
    EXPECT_TRUE(skipped.is_canceled());
    EXPECT_FALSE(ran) << "a canceled token does not run the function";

    // A queued job whose token is canceled before the worker reaches it does not run either.
    CancellationSource late;
    Task<> late_skip = run([&] { ran = true; }, late.token());
    // Canceled before run_frame, while the job is still queued, so the token has to be checked
    // again when the job is picked up.
    late.cancel();
    rt.run_frame();
    EXPECT_TRUE(late_skip.is_canceled());
    EXPECT_FALSE(ran);

    Task<int> faulted = run([]() -> int { throw ProbeError("in job"); });
    rt.run_frame();
    EXPECT_EQ(outcome_of(faulted), "ProbeError: in job");

    // A function returning a task is unwrapped; the closure outlives its coroutine's suspensions.
    auto owned = std::make_shared<std::string>("captured");
    std::thread::id started_on;
    Task<std::string> unwrapped = run([owned, &started_on]() -> Task<std::string> {
        started_on = std::this_thread::get_id();
        co_await delay(50ms);
        co_return *owned + " after delay";
    });
    // Drops the test's reference, leaving the string alive only through the closure. The coroutine
    // reads it after its delay, so a closure freed at the first suspension would show up here.
    owned.reset();
    rt.run_frame();
    EXPECT_NE(started_on, main_id);
    EXPECT_FALSE(unwrapped.is_done());
    clock.advance(50ms);
    // One frame is enough to fire the timer, resume the coroutine and finish the outer task.
    rt.run_frame();
    EXPECT_EQ(unwrapped.result(), "captured after delay");
}

TEST_F(FunctionsTest, PoolPollLoopAdvancesExactlyWithTheFrames) {
    CancellationSource stop;
    std::atomic<int> polls{0};
    // Starts true and is only ever cleared, so a single poll on the main thread is remembered to
    // the end.
    std::atomic<bool> off_main{true};
    Task<> loop = run([&, token = stop.token()]() -> Task<> {
        while (!token.is_cancellation_requested()) {
            polls.fetch_add(1);
            if (MainThread::is_current()) off_main = false;
            co_await delay(500ms, token);
        }
    });
    rt.run_frame();
    EXPECT_EQ(polls.load(), 1);
    // Frames 250 ms apart: a poll at 0, 500 and 1000 ms, each in the frame its timer is due.
    const int expected_after[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        clock.advance(250ms);
        rt.run_frame();
        EXPECT_EQ(polls.load(), expected_after[i]) << "at " << 250 * (i + 1) << " ms";
    }
    // The loop is suspended in its delay at this point, so the delay's cancellation passes through
    // the co_await and the task ends canceled. Leaving through the while condition would have
    // ended it as succeeded.
    stop.cancel();
    // The canceled delay resumes the loop on the pool, so a frame is needed before its outcome can
    // be read.
    rt.run_frame();
    EXPECT_TRUE(loop.is_canceled());
    EXPECT_TRUE(off_main) << "its awaits captured the pool, so it never ran on the main thread";
}

TEST_F(FunctionsTest, StartOnAndRunLong) {
    std::thread::id main_id = std::this_thread::get_id();
    std::thread::id long_id;
    bool wrote_on_main = false;
    sys::AutoResetEvent posted;
    Task<int> from_long = run_long([&] {
        long_id = std::this_thread::get_id();
        // Main-thread writes scheduled from elsewhere.
        Task<int> write = start_on(rt.main(), [&] {
            wrote_on_main = MainThread::is_current();
            return 9;
        });
        posted.set();
        return write;
    });
    int got = 0;
    auto body = [&]() -> Task<> { got = co_await from_long; };
    // Must start before watch(): awaiters are served in the order they arrived, so t's resumption
    // has been dealt with by the time finished is signaled.
    Task<> t = body();
    sys::AutoResetEvent finished;
    auto watch = [&]() -> Task<> {
        // Without resume_anywhere this would also wait for the main queue, and the main thread,
        // blocked on finished, would never pump it.
        co_await from_long.resume_anywhere();
        finished.set();
    };
    Task<> watching = watch();
    ASSERT_TRUE(posted.wait_for(10s));
    EXPECT_FALSE(t.is_done()) << "start_on queues even for work meant for the main thread";
    rt.main().pump();
    // The long thread may still be handing the result over: it ends on one thread or the other.
    ASSERT_TRUE(finished.wait_for(10s));
    // If the result was handed over on the long thread, t's resumption sits in the main queue and
    // needs this second pump.
    rt.main().pump();
    ASSERT_TRUE(t.is_succeeded());
    EXPECT_EQ(got, 9);
    EXPECT_TRUE(wrote_on_main);
    EXPECT_NE(long_id, main_id);
}

TEST_F(FunctionsTest, FreeFunctionsNeedARuntime) {
    // A second runtime cannot be installed while this one is.
    EXPECT_THROW(Runtime second{clock}, InvalidOperationException);
    EXPECT_EQ(Runtime::try_current(), &rt);
}

// Uses TEST and not the fixture, because the fixture would install a runtime. The assertion stops
// the test at once if another test left one behind.
TEST(NoRuntime, FreeFunctionsThrow) {
    ASSERT_EQ(Runtime::try_current(), nullptr);
    EXPECT_THROW(Runtime::current(), InvalidOperationException);
    EXPECT_THROW((void)delay(1s), InvalidOperationException);
    EXPECT_THROW((void)run([] {}), InvalidOperationException);
}

}  // namespace
}  // namespace plat::async::testing
