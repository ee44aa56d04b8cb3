#pragma once

#include <functional>
#include <mutex>

#include "services/ads/concurrent_ring_buffer.hpp"

namespace zarn::ads {

// Hands actions from any thread to the main thread's frame loop, one per frame. Ad objects
// call their listeners through it, so a provider may report from its own threads.
//
// The ring buffer takes one producer: Enqueue serialises its callers with a small lock (two
// threads reporting at once would claim the same slot and lose a callback), while Update, the
// consumer, stays lock-free.
class AdDispatcher {
public:
    static constexpr std::int64_t QueueCapacity = 4;

    AdDispatcher() = default;
    AdDispatcher(const AdDispatcher&) = delete;
    AdDispatcher& operator=(const AdDispatcher&) = delete;

    // Any thread. ConcurrentRingBufferException when 4 actions are waiting already.
    void Enqueue(std::function<void()> action);
    // Main thread: runs at most one waiting action. Its failure reaches the caller.
    void Update();
    // Waiting actions.
    std::int64_t Count() const { return _executionQueue.Count(); }

private:
    std::mutex _producerLock;
    ConcurrentRingBuffer<std::function<void()>> _executionQueue{QueueCapacity};
};

}  // namespace zarn::ads
