/*
 * Fixes which thread runs what: where a coroutine resumes after an await, when pool jobs run, and
 * how the main thread's queue is pumped. A worker that completes something the main thread awaits
 * only queues the continuation, and pump() later runs it. The tests on a deterministic pool go
 * step by step, as jobs wait for drain(), so the state between calls is known. Those with
 * free-running threads get their order from events, joins and wait_idle().
 */
#include "platform/async/context.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

using sys::AutoResetEvent;
using sys::MainThread;

// Plain is a thread outside both the main thread and the pool, so an await there has no context to
// return to.
enum class Where { Main, Pool, Plain };

// on() returns only once fn has finished, whichever thread runs it. Tests rely on this to split a
// scenario into awaiting, completing and checking.
class ResumptionTest : public RuntimeTest {
protected:
    // Runs fn on the main thread, a pool worker, or a thread with no context.
    void on(Where where, const std::function<void()>& fn) {
        switch (where) {
            case Where::Main: fn(); break;
            case Where::Pool:
                // Jobs that fn posts to the pool are run by this same drain, so more than fn
                // itself may be done when on() returns.
                rt.pool().post(fn);
                rt.pool().drain();
                break;
            case Where::Plain: std::thread(fn).join(); break;
        }
    }
};

// The rule behind the table: the awaiter resumes inline if the completing thread is already in its
// context, if it has no context, or if it gave it up with resume_anywhere(). Otherwise it is
// queued to the context it awaited on.
TEST_F(ResumptionTest, CompletionThreadAgainstAwaitingContext) {
    struct Case {
        const char* name;
        Where await_on;
        Where complete_on;
        bool resume_anywhere;
        bool resumes_inline;  // before whoever completed it has returned
        Where resumes_on;
    };
    const Case cases[] = {
        {"main awaits, main completes", Where::Main, Where::Main, false, true, Where::Main},
        {"main awaits, worker completes", Where::Main, Where::Pool, false, false, Where::Main},
        {"main awaits, plain thread completes", Where::Main, Where::Plain, false, false, Where::Main},
        {"worker awaits, main completes", Where::Pool, Where::Main, false, false, Where::Pool},
        {"worker awaits, worker completes", Where::Pool, Where::Pool, false, true, Where::Pool},
        {"main awaits anywhere, worker completes", Where::Main, Where::Pool, true, true, Where::Pool},
        {"plain thread awaits, main completes", Where::Plain, Where::Main, false, true, Where::Main},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<int> source;
        std::atomic<bool> resumed{false};
        std::thread::id resumed_thread;
        bool resumed_on_main = false;
        // The captures live in the lambda object and not in the coroutine's frame, so body has to
        // outlive the coroutine. A temporary lambda called here would leave task and the
        // references dangling after the first suspension.
        auto body = [&, task = source.task()]() -> Task<> {
            int v = 0;
            if (c.resume_anywhere) v = co_await task.resume_anywhere();
            else v = co_await task;
            EXPECT_EQ(v, 5);
            resumed_thread = std::this_thread::get_id();
            resumed_on_main = MainThread::is_current();
            resumed = true;
        };
        Task<> awaiter;
        // The coroutine runs up to its co_await on the chosen thread and suspends there, as the
        // source has no result yet. That thread sets the context the await remembers.
        on(c.await_on, [&] { awaiter = body(); });
        std::thread::id completing_thread;
        bool inline_seen = false;
        on(c.complete_on, [&] {
            completing_thread = std::this_thread::get_id();
            source.set_result(5);
            // Read before the completing function returns, so it is true only if set_result() ran
            // the continuation itself.
            inline_seen = resumed;
        });
        EXPECT_EQ(inline_seen, c.resumes_inline) << c.name;

        // The continuation may wait in either queue, depending on the case, so both are served
        // before the result is checked.
        rt.pool().drain();
        rt.main().pump();
        ASSERT_TRUE(resumed) << c.name;
        EXPECT_EQ(resumed_on_main, c.resumes_on == Where::Main) << c.name;
        if (c.resumes_on == Where::Pool) {
            std::thread::id worker;
            // The pool has a single worker, so a further job reveals the id that the resumed
            // coroutine should have seen.
            on(Where::Pool, [&] { worker = std::this_thread::get_id(); });
            EXPECT_EQ(resumed_thread, worker) << c.name;
        }
        if (c.resumes_inline) {
            EXPECT_EQ(resumed_thread, completing_thread) << c.name;
        }
        EXPECT_TRUE(awaiter.is_succeeded()) << c.name;
    }
}

TEST_F(ResumptionTest, WorkerCompletionWaitsForTheNextPump) {
    std::vector<std::string> log;
    auto body = [&]() -> Task<int> {
        const int v = co_await run([] { return 20; });
        log.push_back(MainThread::is_current() ? "resumed on main" : "resumed elsewhere");
        co_return v + 1;
    };
    Task<int> task = body();
    // Runs the job on the worker. Its completion only queues the continuation, which is why
    // pending() then shows one item on the main thread.
    rt.pool().drain();
    EXPECT_TRUE(log.empty()) << "the worker must not run the main thread's continuation";
    EXPECT_EQ(rt.main().pending(), 1u);
    rt.main().pump();
    EXPECT_EQ(log, std::vector<std::string>{"resumed on main"});
    // The job's 20, plus the 1 added after resuming.
    EXPECT_EQ(task.result(), 21);
}

TEST(DeterministicPool, RunsJobsOnlyWhenDrainedOnItsOwnThread) {
    auto pool = ThreadPool::deterministic();
    std::vector<std::string> log;  // written by the worker only, read after drain returns
    std::thread::id worker_a, worker_b;
    std::atomic<bool> ran_early{false};
    // The inner job is posted while the drain is under way. It joins the end of the queue, so it
    // runs after "second" but still within the same drain: pending() is 2 before and 0 after.
    pool->post([&] {
        worker_a = std::this_thread::get_id();
        log.push_back("first");
        pool->post([&] {
            log.push_back("posted by a job");
            worker_b = std::this_thread::get_id();
        });
    });
    pool->post([&] {
        // Records the thread, not the time: it becomes true if the job runs anywhere but on the
        // pool's worker.
        ran_early = !pool->is_worker_thread();
        log.push_back("second");
    });
    EXPECT_EQ(pool->pending(), 2u) << "nothing runs before drain";
    pool->drain();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "posted by a job"}));
    EXPECT_EQ(pool->pending(), 0u);
    EXPECT_NE(worker_a, std::this_thread::get_id());
    EXPECT_EQ(worker_a, worker_b) << "one worker thread";
    EXPECT_FALSE(ran_early);
    pool->drain();  // nothing queued: returns at once
}

TEST(DeterministicPool, DrainFromAJobIsRefusedAndShutdownDropsQueuedJobs) {
    CapturedFailures failures;
    auto pool = ThreadPool::deterministic();
    // The only worker would wait for a job that cannot end while it waits, so drain() throws. The
    // exception goes to the captured failures, and the outer drain() returns normally.
    pool->post([&] { pool->drain(); });
    pool->drain();
    EXPECT_EQ(failures.take(),
              std::vector<std::string>{
                  "plat::InvalidOperationException: A thread pool cannot be drained from one of its own jobs."});

    bool ran = false;
    // The job's copy of the pointer raises the count to 2, so a count of 1 after reset() proves
    // that the closure is gone and not just skipped.
    auto dropped_flag = std::make_shared<int>(0);
    pool->post([&ran, dropped_flag] { ran = true; });
    pool.reset();
    EXPECT_FALSE(ran);
    EXPECT_EQ(dropped_flag.use_count(), 1) << "the dropped job was destroyed";
}

TEST(ThreadedPool, RunsConcurrentlyAndWaitIdleWaitsForAll) {
    ThreadPool pool(3);
    EXPECT_FALSE(pool.is_deterministic());
    EXPECT_EQ(pool.thread_count(), 3);
    // Three jobs that each wait for all three to have started: passes only when they overlap.
    std::mutex mu;
    std::condition_variable cv;
    int started = 0;
    std::atomic<int> overlapped{0};
    for (int i = 0; i < 3; ++i) {
        pool.post([&] {
            std::unique_lock lock(mu);
            ++started;
            cv.notify_all();
            // Waiting releases the lock, so the other jobs can get in and count themselves. On a
            // single thread the first two jobs would time out and only the last would see 3,
            // leaving overlapped at 1.
            if (cv.wait_for(lock, std::chrono::seconds(10), [&] { return started == 3; })) ++overlapped;
        });
    }
    // The jobs use mu, cv and started by reference. These are destroyed before pool, which is
    // declared first, so the jobs have to be finished here.
    pool.wait_idle();
    EXPECT_EQ(overlapped.load(), 3);
    EXPECT_THROW(ThreadPool(0), ArgumentOutOfRangeException);
}

TEST(ThreadedRuntime, WorkerCompletionResumesOnTheMainThread) {
    ManualClock clock;
    Runtime rt(clock, PoolMode::threads(2));
    std::thread::id worker;
    std::atomic<bool> resumed{false};
    bool on_main = false;
    AutoResetEvent go;  // holds the job until the awaiter has suspended
    auto body = [&]() -> Task<> {
        co_await run([&] {
            EXPECT_TRUE(go.wait_for(10s));
            worker = std::this_thread::get_id();
        });
        on_main = MainThread::is_current();
        resumed = true;
    };
    Task<> task = body();
    go.set();
    rt.pool().wait_idle();  // the job has finished and posted the continuation
    // The job is done, but its worker may not run a continuation that belongs to the main thread.
    EXPECT_FALSE(resumed);
    rt.main().pump();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(on_main);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(task.is_succeeded());
}

TEST(MainThreadDispatcher, PumpRunsWhatWasQueuedWhenItStarted) {
    CapturedFailures failures;
    MainThreadDispatcher main;
    std::vector<int> log;
    main.post([&] {
        log.push_back(1);
        // Posted while pump() is running, so it falls outside the batch of three and stays queued
        // for the next call.
        main.post([&] { log.push_back(3); });
    });
    // The exception is caught for this item alone and reported as a failure; it does not leave
    // pump().
    main.post([] { throw ProbeError("item"); });
    main.post([&] { log.push_back(2); });
    // The count includes the item that threw.
    EXPECT_EQ(main.pump(), 3u);
    EXPECT_EQ(log, (std::vector<int>{1, 2})) << "a throwing item does not stop the others; new items wait";
    EXPECT_EQ(failures.take(), std::vector<std::string>{"ProbeError: item"});
    EXPECT_EQ(main.pending(), 1u);
    main.pump();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcher, PostsFromManyThreadsAllArrive) {
    MainThreadDispatcher main;
    std::atomic<int> sum{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) main.post([&] { sum.fetch_add(1); });
        });
    // All posts have to be in before the pump, which leaves later arrivals for another call. Four
    // threads with 250 posts each give 1000, so a lost post shows in the sum.
    for (auto& t : threads) t.join();
    main.pump();
    EXPECT_EQ(sum.load(), 1000);
}

}  // namespace
}  // namespace plat::async::testing
