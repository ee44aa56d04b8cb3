/*
 * Checks how when_all and when_any turn a list of tasks into one. The first waits for every task
 * and gives all results or one failure; the second gives the index of the first task to end. Tasks
 * are ended by hand through TaskCompletionSource, or by delays on the fixture's clock, and the
 * combined task is inspected in between.
 */
#include "platform/async/when_all.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/functions.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

class WhenAllTest : public RuntimeTest {};

TEST_F(WhenAllTest, WhenAllFailsWithTheFirstFailureInListOrder) {
    struct Case {
        const char* name;
        std::vector<int> end_order;               // which source ends when
        std::vector<std::exception_ptr> outcome;  // per source: null = value, else failure
        std::string expected;
    };
    auto canceled_ex = [] { return std::make_exception_ptr(OperationCanceledException("stopped")); };
    const Case cases[] = {
        {"all succeed", {2, 0, 1}, {nullptr, nullptr, nullptr}, "ok"},
        {"later-listed fails first",
         {2, 1, 0},
         {nullptr, probe("listed first"), probe("listed last")},
         "ProbeError: listed first"},
        {"fault beats an earlier cancellation",
         {0, 1, 2},
         {canceled_ex(), nullptr, probe("fault")},
         "ProbeError: fault"},
        {"cancellation when none faulted",
         {1, 0, 2},
         {nullptr, canceled_ex(), nullptr},
         "plat::OperationCanceledException: stopped"},
    };
    for (const Case& c : cases) {
        std::vector<TaskCompletionSource<int>> sources(3);
        std::vector<Task<int>> tasks;
        for (auto& s : sources) tasks.push_back(s.task());
        Task<std::vector<int>> all = when_all(tasks);
        for (std::size_t k = 0; k < c.end_order.size(); ++k) {
            const int i = c.end_order[k];
            // Runs before each source ends, the last one included, so a combined task that
            // finished early on the first failure would be caught here.
            EXPECT_FALSE(all.is_done()) << c.name << ": waits for every task";
            // The value encodes the list position. With end order {2, 0, 1} the results are set as
            // 20, 0, 10 but must be read back as 0, 10, 20.
            if (c.outcome[i]) sources[i].set_exception(c.outcome[i]);
            else sources[i].set_result(i * 10);
        }
        EXPECT_EQ(outcome_of(all), c.expected) << c.name;
        if (c.expected == "ok") {
            EXPECT_EQ(all.result(), (std::vector<int>{0, 10, 20})) << c.name;
        }
    }
    // With no tasks there is nothing to wait for, so the result has already succeeded when the
    // call returns.
    EXPECT_TRUE(when_all(std::vector<Task<>>{}).is_succeeded());
}

TEST_F(WhenAllTest, WhenAllKeepsTheInnermostCauseThroughAwaits) {
    auto leaf = [](int i) -> Task<> {
        // The delays are 30, 20 and 10 ms for leaves 0, 1 and 2, so time order is the reverse of
        // list order.
        co_await delay(std::chrono::milliseconds(10 * (3 - i)));
        if (i >= 1) throw ProbeError("leaf " + std::to_string(i));
    };
    // Adds one more await between the leaf and when_all, so the failure has to keep its ProbeError
    // type through several coroutines to reach the catch in top.
    auto middle = [&](int i) -> Task<> { co_await leaf(i); };
    std::string caught;
    auto top = [&]() -> Task<> {
        std::vector<Task<>> children;
        for (int i = 0; i < 3; ++i) children.push_back(middle(i));
        try {
            co_await when_all(std::move(children));
        } catch (const ProbeError& e) {
            caught = e.message();
        }
    };
    Task<> t = top();
    clock.advance(100ms);
    rt.run_frame();
    EXPECT_TRUE(t.is_succeeded());
    EXPECT_EQ(caught, "leaf 1") << "leaf 2 failed first in time, leaf 1 is first in the list";
}

TEST_F(WhenAllTest, WhenAnyReturnsTheFirstToEndWithTiesInListOrder) {
    struct Case {
        const char* name;
        bool done_before[3];  // ended before when_any is called
        int ends_after = -1;  // ends after the call (when none ended before)
        std::size_t expected;
    };
    const Case cases[] = {
        {"ties at the call go by list order", {false, true, true}, -1, 1},
        {"a canceled child ends it", {false, false, false}, 2, 2},
        {"a faulted child ends it", {false, false, false}, 1, 1},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<> ok, faulted, canceled_src;
        std::vector<Task<>> tasks{ok.task(), faulted.task(), canceled_src.task()};
        auto end = [&](int i) {
            if (i == 0) ok.set_result();
            // A fault and a cancellation both count as ending, so when_any still succeeds and
            // gives the index of that task.
            if (i == 1) faulted.set_exception(probe("child"));
            if (i == 2) canceled_src.set_canceled();
        };
        for (int i = 0; i < 3; ++i)
            if (c.done_before[i]) end(i);
        Task<std::size_t> any = when_any(tasks);
        if (c.ends_after >= 0) {
            EXPECT_FALSE(any.is_done()) << c.name;
            end(c.ends_after);
        }
        ASSERT_TRUE(any.is_succeeded()) << c.name << ": the winner's failure is not rethrown";
        EXPECT_EQ(any.result(), c.expected) << c.name;
        // Ends just the tasks still pending. In the first case 1 and 2 ended before the call, so
        // only 0 is ended here.
        for (int i = 0; i < 3; ++i)
            if (!tasks[i].is_done()) end(i);
        // The winner counts as observed; the other faulted task would be reported unread.
        (void)tasks[1].exception();
    }
    EXPECT_THROW((void)when_any(std::vector<Task<>>{}), ArgumentException);
}

}  // namespace
}  // namespace plat::async::testing
