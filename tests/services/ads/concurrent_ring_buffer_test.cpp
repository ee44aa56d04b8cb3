/*
 * Tests a ring buffer that passes items in order from one producer thread to one consumer thread.
 * The first tests run on a single thread and pin down the slot count, the wrap-around and what an
 * empty buffer does. The last one runs both sides at once through a buffer far smaller than the
 * number of items, so Enqueue and Dequeue have to wait for each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>

#include "services/ads/concurrent_ring_buffer.hpp"
#include "services/ads/volatile.hpp"

namespace zarn::ads {
namespace {

static_assert(sizeof(Volatile::PaddedLong) == Volatile::CacheLineSize &&
                  alignof(Volatile::PaddedLong) == Volatile::CacheLineSize,
              "each cursor fills a 64-byte line of its own, so producer and consumer never share one");

TEST(ConcurrentRingBuffer, SlotsAreTheNextPowerOfTwoAndAtLeastTwo) {
    const std::int64_t cases[][2] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {1000, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConcurrentRingBuffer<int>::NextPowerOfTwo(c[0]), c[1]) << c[0];
        EXPECT_EQ(ConcurrentRingBuffer<int>(c[0]).Capacity(), c[1]) << c[0];
    }
    EXPECT_THROW(ConcurrentRingBuffer<int>(0), plat::ArgumentOutOfRangeException);
}

TEST(ConcurrentRingBuffer, CapacityTwoHoldsTwoInOrder) {
    ConcurrentRingBuffer<std::unique_ptr<int>> buffer(2);
    std::unique_ptr<int> item;
    EXPECT_FALSE(buffer.TryDequeue(item));
    EXPECT_EQ(buffer.Count(), 0);

    buffer.Enqueue(std::make_unique<int>(1));
    buffer.Enqueue(std::make_unique<int>(2));
    EXPECT_EQ(buffer.Count(), 2);
    EXPECT_EQ(*buffer.Dequeue(), 1);
    EXPECT_EQ(buffer.Count(), 1);
    // Item 2 is still queued, so the null here shows that the first item was stored at index 1 and
    // moved out, not copied.
    EXPECT_EQ(buffer[1], nullptr) << "a dequeued item leaves its slot";

    buffer.Enqueue(std::make_unique<int>(3));
    ASSERT_TRUE(buffer.TryDequeue(item));
    EXPECT_EQ(*item, 2);
    ASSERT_TRUE(buffer.TryDequeue(item));
    EXPECT_EQ(*item, 3) << "the third item wrapped round into the first slot";
    EXPECT_FALSE(buffer.TryDequeue(item));
    EXPECT_EQ(*item, 3) << "an empty buffer leaves the item alone";
}

TEST(ConcurrentRingBuffer, OneProducerAndOneConsumerMoveAMillionItemsInOrder) {
    constexpr std::int64_t kItems = 1'000'000;
    // Small, so that both sides keep waiting on each other and the slots wrap many times.
    ConcurrentRingBuffer<std::int64_t> buffer(64);
    std::thread producer([&] {
        for (std::int64_t i = 1; i <= kItems; ++i) buffer.Enqueue(i);
    });
    std::int64_t outOfOrder = 0;
    std::int64_t sum = 0;
    // The consumer takes exactly as many items as the producer adds, so the last Dequeue has an
    // item to return and the join below can finish.
    for (std::int64_t expected = 1; expected <= kItems; ++expected) {
        const std::int64_t got = buffer.Dequeue();
        outOfOrder += got != expected ? 1 : 0;
        sum += got;
    }
    producer.join();
    EXPECT_EQ(outOfOrder, 0);
    // For a million items the sum is 500,000,500,000, which needs the 64-bit type.
    EXPECT_EQ(sum, kItems * (kItems + 1) / 2);
    EXPECT_EQ(buffer.Count(), 0);
}

}  // namespace
}  // namespace zarn::ads
