#include "services/ads/ad_dispatcher.hpp"

#include <utility>

#include "services/ads/concurrent_ring_buffer_exception.hpp"

namespace zarn::ads {

void AdDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_producerLock);
    // Under the lock only the consumer moves, and it only frees slots: a buffer seen with room has it.
    if (_executionQueue.Count() >= _executionQueue.Capacity())
        throw ConcurrentRingBufferException::AtCapacity("AdDispatcher");
    _executionQueue.Enqueue(std::move(action));
}

void AdDispatcher::Update() {
    std::function<void()> action;
    if (!_executionQueue.TryDequeue(action)) return;
    if (action) action();
}

}  // namespace zarn::ads
