/*
 * Exercises the main-thread mark, an auto-reset event and a locked-order queue across real
 * threads. Each helper thread is joined before its results are checked, so the outcome does not
 * depend on scheduling.
 */
#include "platform/sys/threads.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace plat::sys {
namespace {

using namespace std::chrono_literals;

TEST(MainThread, OnlyTheMarkedThreadIsMain) {
    MainThread::mark_current();
    EXPECT_TRUE(MainThread::is_current());
    EXPECT_EQ(MainThread::id(), std::this_thread::get_id());
    // Starts as true so that the test fails unless the other thread really writes false.
    bool other = true;
    std::thread([&] { other = MainThread::is_current(); }).join();
    EXPECT_FALSE(other);
}

TEST(AutoResetEvent, LetsOneWaiterThroughPerSet) {
    AutoResetEvent event;
    EXPECT_FALSE(event.wait_for(1ms)) << "starts closed";
    event.set();
    event.set();  // a second set before any wait does not count twice
    EXPECT_TRUE(event.wait_for(1ms));
    EXPECT_FALSE(event.wait_for(1ms)) << "closed again after letting one through";

    // Constructed already set, so the failed wait shows that reset took the signal away.
    AutoResetEvent open(true);
    open.reset();
    EXPECT_FALSE(open.wait_for(1ms));

    AutoResetEvent handoff;
    std::thread setter([&] { handoff.set(); });
    // Works whether set runs before or during the wait. The ten seconds are an upper bound, not a
    // delay.
    EXPECT_TRUE(handoff.wait_for(10s));
    setter.join();
}

TEST(ConcurrentQueue, KeepsOrderAcrossThreads) {
    ConcurrentQueue<int> queue;
    EXPECT_FALSE(queue.try_pop().has_value());
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&queue, p] {
            // The producer number is encoded in the value: 2037 is item 37 of producer 2. Items
            // stay below 1000, so the ranges never overlap.
            for (int i = 0; i < 100; ++i) queue.push(p * 1000 + i);
        });
    for (auto& t : producers) t.join();
    EXPECT_EQ(queue.size(), 400u);
    // Starts at -1 so that item 0 passes the strict comparison.
    std::vector<int> last(4, -1);
    for (int v : queue.pop_all()) {
        EXPECT_GT(v % 1000, last[v / 1000]) << "each producer's items stay in order";
        last[v / 1000] = v % 1000;
    }
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace plat::sys
