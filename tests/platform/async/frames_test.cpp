/*
 * Drives frame-based waits by hand, either through a whole runtime's run_frame or through a bare
 * FrameScheduler ticked with made-up timings. A wait hands back a task, and ticks move it towards
 * its end, so the tests count ticks and compare them with the tick at which the task finished. No
 * real time passes: a frame's deltas come from the test or from the manual clock. Cancellation and
 * predicate failures also surface inside a tick, so tests run one more frame before reading those
 * outcomes.
 */
#include "platform/async/frames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/async/functions.hpp"
#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

using sys::MainThread;

class FramesTest : public RuntimeTest {
protected:
    FrameTimings frame(float delta, float unscaled, double real) {
        // The increment happens while the argument is built, before run_frame starts, so a
        // coroutine resumed inside that frame already reads its own frame number from frame_. The
        // first frame is 1.
        return FrameTimings{++frame_, delta, unscaled, real};
    }
    std::int64_t frame_ = 0;
};

TEST_F(FramesTest, TaskSpanningThreeFramesEndsInTheThirdOnTheMainThread) {
    std::vector<std::string> log;
    std::int64_t current = 0;
    auto step = [&](const char* what) {
        log.push_back(std::string(what) + "@" + std::to_string(current) +
                      (MainThread::is_current() ? "" : " off main"));
    };
    // The coroutine reaches its captures through this closure, so the lambda needs a name that
    // outlives the task; a temporary would be gone at the first resumption.
    auto body = [&]() -> Task<> {
        step("start");
        co_await next_frame();
        step("next frame");
        co_await next_frame();
        step("next frame");
        // This yield is made while frame 2 is running and is not served in that same frame: the
        // last step logs 3.
        co_await yield();
        step("after yield");
    };
    Task<> task = body();
    // The loop variable is also what step() logs, so each entry names the frame that resumed it.
    // The synchronous part ran earlier, with current still 0.
    for (current = 1; current <= 3; ++current) {
        EXPECT_FALSE(task.is_done()) << "before frame " << current;
        rt.run_frame();
    }
    EXPECT_TRUE(task.is_succeeded());
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next frame@1", "next frame@2", "after yield@3"}));
}

TEST_F(FramesTest, WaitsResumeAtTheTickTheyAskFor) {
    struct Case {
        const char* name;
        std::function<Task<>(FrameScheduler&)> start;
        int resumes_at_tick;  // 0: done at the call
    };
    bool flag = false;
    int polls = 0;
    const Case cases[] = {
        {"next_frame", [](FrameScheduler& f) { return f.next_frame(); }, 1},
        {"delay_frames(3)", [](FrameScheduler& f) { return f.delay_frames(3); }, 3},
        {"delay_frames(0)", [](FrameScheduler& f) { return f.delay_frames(0); }, 0},
        // Ticks below are 0.1 s scaled at time scale 0 for the first two, then 1.
        {"scaled 0.25 s stands still at time scale 0",
         [](FrameScheduler& f) { return f.delay(0.25, TimeKind::Scaled); }, 5},
        {"unscaled 0.25 s", [](FrameScheduler& f) { return f.delay(0.25, TimeKind::Unscaled); }, 3},
        {"real 0.3 s (ten 0.1 steps reach whole numbers)",
         [](FrameScheduler& f) { return f.delay(0.3, TimeKind::Real); }, 3},
        {"wait_until, polled once per tick",
         [&](FrameScheduler& f) {
             return f.wait_until([&] {
                 ++polls;
                 return flag;
             });
         },
         4},
    };
    for (const Case& c : cases) {
        // A fresh scheduler for each case keeps pending() about that case's wait alone.
        FrameScheduler frames;
        flag = false;
        polls = 0;
        Task<> task = c.start(frames);
        int tick = 0;
        // The limit of 10 turns a wait that never ends into a failed expectation instead of a
        // hang. A task done at the call skips the loop and leaves tick at 0.
        while (!task.is_done() && tick < 10) {
            ++tick;
            const float scale = tick <= 2 ? 0.0f : 1.0f;
            // Set before the tick, so the poll inside tick 4 already sees it.
            if (tick == 4) flag = true;
            frames.tick(FrameTimings{tick, 0.1f * scale, 0.1f, 0.1});
        }
        EXPECT_TRUE(task.is_succeeded()) << c.name;
        EXPECT_EQ(tick, c.resumes_at_tick) << c.name;
        EXPECT_EQ(frames.pending(), 0u) << c.name;
    }
    // polls is reset for each case, so this reads the last one, and wait_until must stay last in
    // the table. One poll at the call plus ticks 1 to 4 makes 5.
    EXPECT_EQ(polls, 5) << "one poll at the call, then one per tick";
}

TEST_F(FramesTest, WaitsStartedDuringATickCountFromTheNextOne) {
    FrameScheduler& frames = rt.frames();
    std::vector<std::int64_t> resumed_at;
    auto body = [&]() -> Task<> {
        for (int i = 0; i < 3; ++i) {
            // Each new wait is registered while the scheduler is inside its tick. If that tick
            // served it too, frame 1 would be logged more than once.
            co_await frames.next_frame();
            resumed_at.push_back(frame_);
        }
    };
    Task<> task = body();
    for (int i = 0; i < 3; ++i) rt.run_frame(frame(0.016f, 0.016f, 0.016));
    EXPECT_EQ(resumed_at, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(task.is_succeeded());
}

TEST_F(FramesTest, CancellationEndsTheWaitAtTheNextTickWithoutPolling) {
    CancellationSource source;
    int polls = 0;
    Task<> polled = rt.frames().wait_until(
        [&] {
            ++polls;
            return false;
        },
        source.token());
    Task<> frames_wait = rt.frames().delay_frames(100, source.token());
    rt.run_frame(frame(0.1f, 0.1f, 0.1));
    // One poll came from the call itself and one from the frame.
    EXPECT_EQ(polls, 2);
    source.cancel();
    EXPECT_FALSE(polled.is_done()) << "the scheduler ends waits inside its tick";
    rt.run_frame(frame(0.1f, 0.1f, 0.1));
    EXPECT_EQ(polls, 2) << "a canceled wait does not call its predicate again";
    EXPECT_EQ(outcome_of(polled), "plat::OperationCanceledException: The operation was canceled.");
    EXPECT_TRUE(frames_wait.is_canceled());
    EXPECT_TRUE(rt.frames().next_frame(source.token()).is_canceled()) << "already canceled: at once";
}

TEST_F(FramesTest, PredicateFailureFaultsTheWaitAndOtherThreadsAreRefused) {
    int calls = 0;
    Task<> failing = rt.frames().wait_until([&]() -> bool {
        // The first call happens inside wait_until, so throwing on the second makes the failure
        // come out of a tick and land in the task.
        if (++calls == 2) throw ProbeError("predicate");
        return false;
    });
    rt.run_frame(frame(0.1f, 0.1f, 0.1));
    EXPECT_EQ(outcome_of(failing), "ProbeError: predicate");

    bool refused = false;
    std::thread([&] {
        try {
            (void)rt.frames().next_frame();
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    }).join();
    // join() has finished the thread by now, so a plain bool is enough.
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace plat::async::testing
