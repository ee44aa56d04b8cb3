// The hand-over of the ads framework's ring buffer between two threads: a producer thread moves
// a batch of items to the consumer (the benchmark's thread), against a mutex-guarded queue of the
// same capacity whose two sides wait the same way (yield while full or empty). Both run in every
// iteration; "items_per_second" is the ring buffer's, "mutex_items_per_second" the queue's, and
// "ratio" is ring buffer throughput / queue throughput.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "services/ads/concurrent_ring_buffer.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kCapacity = 1024;
constexpr std::int64_t kBatch = 1 << 18;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A bounded queue under one mutex, sized like the ring buffer.
class MutexQueue {
public:
    void Enqueue(std::int64_t item) {
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_count < kCapacity) {
                    _slots[static_cast<std::size_t>((_head + _count) % kCapacity)] = item;
                    ++_count;
                    return;
                }
            }
            std::this_thread::yield();
        }
    }
    std::int64_t Dequeue() {
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_count > 0) {
                    const std::int64_t item = _slots[static_cast<std::size_t>(_head)];
                    _head = (_head + 1) % kCapacity;
                    --_count;
                    return item;
                }
            }
            std::this_thread::yield();
        }
    }

private:
    std::mutex _mutex;
    std::array<std::int64_t, kCapacity> _slots{};
    std::int64_t _head = 0;
    std::int64_t _count = 0;
};

template <class Queue>
Clock::duration HandOver(Queue& queue) {
    const auto start = Clock::now();
    std::thread producer([&queue] {
        for (std::int64_t i = 1; i <= kBatch; ++i) queue.Enqueue(i);
    });
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < kBatch; ++i) sum += queue.Dequeue();
    producer.join();
    benchmark::DoNotOptimize(sum);
    return Clock::now() - start;
}

void BM_RingBufferHandOver(benchmark::State& state) {
    zarn::ads::ConcurrentRingBuffer<std::int64_t> ring(kCapacity);
    MutexQueue locked;
    Clock::duration ringTime{};
    Clock::duration lockedTime{};
    for (auto _ : state) {
        ringTime += HandOver(ring);
        lockedTime += HandOver(locked);
    }
    const double items = static_cast<double>(state.iterations()) * kBatch;
    state.counters["items_per_second"] = items / Seconds(ringTime);
    state.counters["mutex_items_per_second"] = items / Seconds(lockedTime);
    state.counters["ratio"] = Seconds(lockedTime) / Seconds(ringTime);
}
BENCHMARK(BM_RingBufferHandOver)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
