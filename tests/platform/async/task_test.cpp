/*
 * Checks the task type itself: eager start, resumption of awaiters, how failures are stored, and
 * the reporting of faults that nobody looked at. A completion source serves as a gate that holds a
 * coroutine at a known point until the test completes it. With no context on the thread, the whole
 * chain of continuations runs inside the completing call, so the tests read logs and flags right
 * after it. The reporting tests swap the global unobserved handler and put the old one back.
 */
#include "platform/async/task.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support.hpp"

namespace plat::async::testing {
namespace {

// No runtime here: the test thread has no context, so everything resumes inline.

Task<int> add_after(TaskCompletionSource<int> gate, int extra, std::vector<std::string>& log) {
    // gate is taken by value, so the coroutine keeps its own copy of the source. log is a
    // reference and has to outlive the task.
    log.push_back("started");
    const int v = co_await gate.task();
    log.push_back("resumed");
    co_return v + extra;
}

TEST(Task, StartsEagerlyAndResumesEveryAwaiterInOrder) {
    std::vector<std::string> log;
    TaskCompletionSource<int> gate;
    Task<int> task = add_after(gate, 1, log);
    EXPECT_EQ(log, std::vector<std::string>{"started"}) << "the synchronous part runs at the call";
    EXPECT_EQ(task.status(), TaskStatus::Pending);
    // Reading a pending task throws instead of blocking.
    EXPECT_THROW((void)task.result(), InvalidOperationException);

    auto awaiter = [&](std::string name) -> Task<> {
        const int v = co_await task;
        log.push_back(name + "=" + std::to_string(v));
    };
    Task<> a = awaiter("a");
    Task<> b = awaiter("b");

    // 41 resumes add_after, which returns 41 + 1 = 42, and that in turn resumes a and then b, the
    // order in which they began to wait.
    gate.set_result(41);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed", "a=42", "b=42"}))
        << "a completion on the awaiting (no) context resumes inline, before set_result returns";
    EXPECT_TRUE(a.is_succeeded() && b.is_succeeded());
    EXPECT_EQ(task.result(), 42);
    EXPECT_EQ(task.result(), 42) << "the value stays for every reader";
}

// Records the moment a coroutine's locals are destroyed. It writes through a reference, so the
// flag must outlive the coroutine frame.
struct Sentinel {
    bool& destroyed;
    ~Sentinel() { destroyed = true; }
};

Task<> hold_local(TaskCompletionSource<> gate, bool& destroyed) {
    Sentinel local{destroyed};
    co_await gate.task();
}

TEST(Task, FrameIsGoneBeforeContinuationsRun) {
    bool destroyed = false;
    TaskCompletionSource<> gate;
    Task<> inner = hold_local(gate, destroyed);
    bool destroyed_when_resumed = false;
    auto outer = [&]() -> Task<> {
        co_await inner;
        // Copies the flag at the moment of resumption. Checking destroyed after set_result would
        // not tell whether the local went before or after the awaiter ran.
        destroyed_when_resumed = destroyed;
    };
    Task<> t = outer();
    gate.set_result();
    EXPECT_TRUE(t.is_succeeded());
    EXPECT_TRUE(destroyed_when_resumed) << "the body's locals must be destroyed before awaiters resume";
}

Task<> throw_it(std::exception_ptr e) {
    // The co_await makes this function a coroutine. Without it the exception would go straight to
    // the caller instead of into the returned task.
    co_await completed();
    std::rethrow_exception(e);
}

TEST(Task, FailuresKeepTheirTypeAndTheObjectAsThrown) {
    struct Case {
        const char* name;
        std::exception_ptr thrown;
        TaskStatus status;
    };
    // The exception's type alone picks the status: OperationCanceledException and types derived
    // from it give Canceled, other failures give Faulted.
    const Case cases[] = {
        {"own failure", probe("boom"), TaskStatus::Faulted},
        {"standard failure", std::make_exception_ptr(std::runtime_error("std")), TaskStatus::Faulted},
        {"cancellation", std::make_exception_ptr(OperationCanceledException("stop")), TaskStatus::Canceled},
        {"derived cancellation", std::make_exception_ptr(TaskCanceledException("gone")), TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        Task<> task = throw_it(c.thrown);
        EXPECT_EQ(task.status(), c.status) << c.name;
        // Two awaiters see the very object that was thrown, not a copy or a wrapper.
        const void* seen[2] = {nullptr, nullptr};
        auto catcher = [&](int slot) -> Task<> {
            try {
                co_await task;
            } catch (const std::exception& e) {
                // Caught by reference, so this is the address of the thrown object. It is only
                // compared, and c.thrown keeps that object alive meanwhile.
                seen[slot] = &e;
            }
        };
        Task<> first = catcher(0);
        Task<> second = catcher(1);
        const void* original = nullptr;
        try {
            std::rethrow_exception(c.thrown);
        } catch (const std::exception& e) {
            original = &e;
        }
        EXPECT_EQ(seen[0], original) << c.name;
        EXPECT_EQ(seen[1], original) << c.name;
        EXPECT_EQ(task.exception(), c.thrown) << c.name;
    }
}

TEST(Task, MoveOnlyValueIsTakenOnce) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.task();
    source.set_result(std::make_unique<int>(7));
    // A move-only value is moved out by the first read. The second read throws rather than handing
    // back an empty pointer, whereas a copyable value such as int can be read again and again.
    std::unique_ptr<int> first = task.result();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, 7);
    EXPECT_THROW((void)task.result(), InvalidOperationException);
}

TEST(TaskCompletionSource, CompletesOnceAndNeverLeavesAwaitersHanging) {
    {
        TaskCompletionSource<int> s;
        EXPECT_TRUE(s.try_set_result(1));
        // After the first completion the try_ forms return false and the plain set_ forms throw;
        // either way the stored 1 stays.
        EXPECT_FALSE(s.try_set_result(2));
        EXPECT_FALSE(s.try_set_canceled());
        EXPECT_THROW(s.set_exception(probe("late")), InvalidOperationException);
        EXPECT_EQ(s.task().result(), 1) << "a refused completion changes nothing";
    }
    struct Case {
        const char* name;
        void (*complete)(TaskCompletionSource<>&);
        TaskStatus status;
        const char* outcome_type;
    };
    const Case cases[] = {
        {"set_canceled", [](TaskCompletionSource<>& s) { s.set_canceled(); }, TaskStatus::Canceled,
         "plat::TaskCanceledException"},
        {"cancellation as exception",
         [](TaskCompletionSource<>& s) { s.set_exception(std::make_exception_ptr(OperationCanceledException())); },
         TaskStatus::Canceled, "plat::OperationCanceledException"},
        {"fault", [](TaskCompletionSource<>& s) { s.set_exception(probe("x")); }, TaskStatus::Faulted, "ProbeError"},
        {"last copy destroyed unset", [](TaskCompletionSource<>& s) { s = TaskCompletionSource<>(); },
         TaskStatus::Canceled, "plat::TaskCanceledException"},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<> source;
        Task<> task = source.task();
        std::string caught = "nothing";
        auto awaiter = [&]() -> Task<> {
            try {
                co_await task;
            } catch (const std::exception& e) {
                caught = type_name_of(e);
            }
        };
        // Started before the completion, so it is really suspended and each way of completing has
        // to wake it. It catches the failure itself, which is why it ends as succeeded.
        Task<> a = awaiter();
        c.complete(source);
        EXPECT_EQ(task.status(), c.status) << c.name;
        EXPECT_EQ(caught, c.outcome_type) << c.name;
        EXPECT_TRUE(a.is_succeeded()) << c.name;
    }
}

TEST(TaskCompletionSource, StaysPendingWhileAnyCopyLives) {
    Task<> task;
    {
        TaskCompletionSource<> source;
        task = source.task();
        auto copy = std::make_unique<TaskCompletionSource<>>(source);
        // The heap copy still refers to the original state, so the task stays pending until
        // copy.reset() drops the last reference.
        source = TaskCompletionSource<>();
        EXPECT_FALSE(task.is_done()) << "one copy is still there";
        copy.reset();
    }
    EXPECT_TRUE(task.is_canceled());
    // The message tells an abandoned source apart from one that was canceled on purpose.
    EXPECT_NE(message_of(task.exception()).find("broken promise"), std::string::npos);
}

TEST(Unobserved, FaultsNobodyReadsAreReportedOnce) {
    struct Case {
        const char* name;
        void (*use)(Task<int>&);
        // Counts reports made while the task still exists; the next field counts those made once
        // task and source are gone. take() empties the list, so a report is never counted in both.
        std::size_t reports_while_alive;
        std::size_t reports_after_drop;
    };
    const Case cases[] = {
        {"dropped unread", [](Task<int>&) {}, 0, 1},
        {"result read", [](Task<int>& t) { EXPECT_THROW((void)t.result(), ProbeError); }, 0, 0},
        {"exception read", [](Task<int>& t) { (void)t.exception(); }, 0, 0},
        {"awaited",
         [](Task<int>& t) {
             // Awaiting counts as observing the fault, even though the handler ignores it.
             auto body = [&]() -> Task<> {
                 try {
                     (void)co_await t;
                 } catch (const ProbeError&) {
                 }
             };
             Task<> awaited = body();
             EXPECT_TRUE(awaited.is_succeeded());
         },
         0, 0},
        {"forgotten", [](Task<int>& t) { forget(t); }, 1, 0},
        {"combined by when_all", [](Task<int>& t) { (void)when_all(std::vector<Task<int>>{t}).exception(); }, 0, 0},
    };
    for (const Case& c : cases) {
        CapturedFailures failures;
        {
            TaskCompletionSource<int> source;
            Task<int> task = source.task();
            // The task has already faulted when use runs, so every case starts from a failure not
            // yet observed.
            source.set_exception(probe(c.name));
            c.use(task);
            EXPECT_EQ(failures.take().size(), c.reports_while_alive) << c.name;
        }
        EXPECT_EQ(failures.take().size(), c.reports_after_drop) << c.name;
    }
}

TEST(Unobserved, ForgetReportsWhenTheFailureHappensButNotACancellation) {
    CapturedFailures failures;
    TaskCompletionSource<> fails;
    TaskCompletionSource<> cancels;
    forget(fails.task());
    forget(cancels.task());
    EXPECT_TRUE(failures.take().empty());
    // The report arrives inside set_exception, while the earlier forget() on a pending task
    // reported nothing.
    fails.set_exception(probe("late"));
    EXPECT_EQ(failures.take(), std::vector<std::string>{"ProbeError: late"});
    // A cancellation counts as a normal end, so a forgotten task that is canceled stays silent.
    cancels.set_canceled();
    EXPECT_TRUE(failures.take().empty());
}

TEST(Unobserved, HandlerIsReplaceableAndReturnsThePreviousOne) {
    int calls = 0;
    UnobservedHandler previous = set_unobserved_handler([&](std::exception_ptr) { ++calls; });
    // A callable handler is expected even though this test has installed none before.
    ASSERT_TRUE(previous);
    report_unobserved(probe("x"));
    report_unobserved(nullptr);  // nothing to report
    // Puts the old handler back before calls goes out of scope, since the lambda refers to it. The
    // count is 1 because the null report never reached the handler.
    UnobservedHandler mine = set_unobserved_handler(previous);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(mine);
}

}  // namespace
}  // namespace plat::async::testing
