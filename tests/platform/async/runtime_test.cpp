/*
 * Checks what a runtime sets up when constructed, how it derives frame timings from its clock and
 * what it leaves behind when destroyed. Construction installs the single current runtime and a
 * main-thread context, and destruction removes both and cancels the waits that remain. The tests
 * therefore put runtimes in inner scopes and look at the results after the scope closes.
 */
#include "platform/async/runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/functions.hpp"
#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

TEST(Runtime, InstallsItselfAndMarksTheMainThread) {
    ManualClock clock;
    {
        Runtime rt(clock);
        EXPECT_EQ(&Runtime::current(), &rt);
        EXPECT_EQ(Context::current(), &rt.main());
        EXPECT_TRUE(sys::MainThread::is_current());
        EXPECT_TRUE(rt.pool().is_deterministic());
        EXPECT_THROW(Runtime{clock}, InvalidOperationException);
        EXPECT_EQ(&Runtime::current(), &rt) << "the refused one leaves the installed one alone";
        std::thread([] { EXPECT_FALSE(sys::MainThread::is_current()); }).join();
    }
    EXPECT_EQ(Runtime::try_current(), nullptr);
    EXPECT_EQ(Context::current(), nullptr);
    Runtime again(clock);  // one at a time, not one ever
}

TEST(Runtime, RunFrameUsesTheClockForItsTimings) {
    ManualClock clock;
    Runtime rt(clock);
    // Advanced before any frame has run, so the first delta is counted from construction: 250 ms
    // gives 0.25. The second frame sees an unmoved clock and gets 0.
    clock.advance(std::chrono::milliseconds(250));
    const FrameTimings first = rt.run_frame();
    EXPECT_EQ(first.frame, 1);
    EXPECT_DOUBLE_EQ(first.real_delta, 0.25);
    EXPECT_FLOAT_EQ(first.delta, 0.25f);
    const FrameTimings second = rt.run_frame();
    EXPECT_EQ(second.frame, 2);
    EXPECT_DOUBLE_EQ(second.real_delta, 0.0);
}

// Whatever still waits on a runtime that goes away ends canceled, and nothing leaks (LeakSanitizer
// sees the abandoned coroutine frames otherwise).
TEST(Runtime, DestructionEndsEverythingStillWaiting) {
    CapturedFailures failures;
    ManualClock clock;
    // Declared outside the runtime's scope, like the lambdas, so tasks and closures are still
    // there when the runtime cancels the coroutines.
    std::vector<Task<>> waiting;
    std::vector<std::string> after_await;
    auto awaits = [&](std::string name, Task<> inner) -> Task<> {
        co_await inner;
        after_await.push_back(name);
    };
    auto yields = [&]() -> Task<> {
        co_await yield();
        after_await.push_back("yield");
    };
    {
        Runtime rt(clock);
        TaskCompletionSource<> never;
        waiting.push_back(awaits("delay", delay(std::chrono::hours(1))));
        waiting.push_back(awaits("frames", delay_frames(100)));
        waiting.push_back(yields());
        // A worker's completion posted to main but never pumped.
        TaskCompletionSource<> from_worker;
        waiting.push_back(awaits("posted", from_worker.task()));
        rt.pool().post([from_worker]() mutable { from_worker.set_result(); });
        // Runs the worker job without pumping main, which leaves the awaiter's resumption in the
        // main queue. Together with the yield that makes the 2 pending entries.
        rt.pool().drain();
        EXPECT_EQ(rt.main().pending(), 2u);
        // Comes after drain() on purpose: queued earlier, the job would have run there and not
        // been waiting at destruction.
        waiting.push_back(awaits("queued pool job", run([] {})));
        for (auto& t : waiting) EXPECT_FALSE(t.is_done());
    }
    // The canceled inner wait throws at the co_await, which skips the push_back and cancels the
    // outer task too.
    for (std::size_t i = 0; i < waiting.size(); ++i) EXPECT_TRUE(waiting[i].is_canceled()) << "task " << i;
    EXPECT_EQ(after_await, std::vector<std::string>{}) << "no code after a canceled await ran";
    EXPECT_EQ(failures.take(), std::vector<std::string>{});
}

}  // namespace
}  // namespace plat::async::testing
