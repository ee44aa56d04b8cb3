/*
 * Checks a counting semaphore whose waits are tasks, served first come, first served. There is no
 * runtime here, so release() and cancel() resume the affected coroutines before they return, and
 * each effect can be checked on the next line.
 */
#include "platform/async/semaphore.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.hpp"

namespace plat::async::testing {
namespace {

TEST(AsyncSemaphore, ServesWaitersInArrivalOrder) {
    AsyncSemaphore sem(1, 2);
    std::vector<std::string> log;
    auto worker = [&](std::string name) -> Task<> {
        co_await sem.wait();
        log.push_back(name);
    };
    Task<> a = worker("a");
    Task<> b = worker("b");
    Task<> c = worker("c");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(sem.current_count(), 0);
    EXPECT_EQ(sem.waiting(), 2u);

    // The slot goes straight to b, so the count never becomes visible as 1.
    EXPECT_EQ(sem.release(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "a released slot goes to the first waiter";
    EXPECT_EQ(sem.current_count(), 0);
    sem.release();
    // The queue is empty after c was served, so this release raises the count to 1. The next one
    // reaches the maximum of 2, and the one after that throws and leaves the count alone.
    sem.release();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(sem.current_count(), 1);
    sem.release();
    EXPECT_THROW(sem.release(), InvalidOperationException) << "beyond max";
    EXPECT_EQ(sem.current_count(), 2);
}

TEST(AsyncSemaphore, CanceledWaiterLeavesNoSlotTaken) {
    AsyncSemaphore sem(0, 1);
    CancellationSource source;
    Task<> canceled_wait = sem.wait(source.token());
    Task<> next = sem.wait();
    source.cancel();
    EXPECT_EQ(outcome_of(canceled_wait), "plat::OperationCanceledException: The operation was canceled.");
    // Cancellation takes the waiter out of the queue at once; otherwise the next release would be
    // spent on it.
    EXPECT_EQ(sem.waiting(), 1u);
    sem.release();
    EXPECT_TRUE(next.is_succeeded()) << "the slot skips the canceled waiter";
    EXPECT_EQ(sem.current_count(), 0);

    CancellationSource served_first;
    Task<> served = sem.wait(served_first.token());
    sem.release();
    served_first.cancel();  // too late: it already holds the slot
    EXPECT_TRUE(served.is_succeeded());
    EXPECT_EQ(sem.current_count(), 0);
    EXPECT_TRUE(sem.wait(served_first.token()).is_canceled());
    // The initial count may not exceed the maximum.
    EXPECT_THROW(AsyncSemaphore(3, 2), ArgumentOutOfRangeException);
}

TEST(AsyncSemaphore, DestroyingItCancelsTheQueuedWaiters) {
    Task<> queued;
    {
        AsyncSemaphore sem(0, 1);
        queued = sem.wait();
    }
    EXPECT_TRUE(queued.is_canceled());
}

}  // namespace
}  // namespace plat::async::testing
