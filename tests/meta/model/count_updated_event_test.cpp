/*
 * Drives one event through subscribing, raising and leaving, with callbacks recording what reaches
 * them. Subscribing yields the id that later ends the subscription. The cases go from call order,
 * through leaving inside a callback, to other threads subscribing while the main thread raises.
 */
#include "meta/model/count_updated_event.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zarn::tubeway2 {
namespace {

TEST(CountUpdatedEvent, RaisesToSubscribersInOrderUntilTheyLeave) {
    CountUpdatedEvent event;
    std::vector<int> calls;
    const auto first = event.Subscribe([&](std::int32_t v) { calls.push_back(v); });
    event.Subscribe([&](std::int32_t v) { calls.push_back(v * 10); });
    // An empty callback gets id 0 and is not stored, so the final count is 1.
    EXPECT_EQ(event.Subscribe({}), 0u);

    event.Raise(3);
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first));
    event.Raise(4);
    EXPECT_EQ(calls, (std::vector<int>{3, 30, 40}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(CountUpdatedEvent, ASubscriberLeavingDuringARaiseDoesNotDisturbIt) {
    CountUpdatedEvent event;
    int later = 0;
    CountUpdatedEvent::SubscriptionId self = 0;
    // The callback captures self by reference because the id exists only once Subscribe has
    // returned.
    self = event.Subscribe([&](std::int32_t) { event.Unsubscribe(self); });
    event.Subscribe([&](std::int32_t) { ++later; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(CountUpdatedEvent, SubscriptionsFromOtherThreadsWhileRaising) {
    CountUpdatedEvent event;
    std::atomic<int> steady{0};
    event.Subscribe([&](std::int32_t) { steady.fetch_add(1); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // Each thread removes just its own id, so ids must stay distinct across threads.
            for (int i = 0; i < 500; ++i) EXPECT_TRUE(event.Unsubscribe(event.Subscribe([](std::int32_t) {})));
        });
    }
    constexpr int kRaises = 2000;
    for (int i = 0; i < kRaises; ++i) event.Raise(i);
    for (auto& t : threads) t.join();
    EXPECT_EQ(steady.load(), kRaises);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace zarn::tubeway2
