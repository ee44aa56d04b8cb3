/*
 * Sets up the bus's tables, numbers event types and empties the pools used since the last reset.
 */
#include "core/event/events.hpp"

#include <atomic>

#include "platform/base/errors.hpp"

namespace zarn::common::event {

Events::Events(std::int32_t capacity) {
    // The pool array grows by doubling, which would never get past zero.
    if (capacity < 1) throw plat::ArgumentOutOfRangeException("capacity", "The bus needs room for at least one pool.");
    _pools.resize(static_cast<std::size_t>(capacity));
    _poolsBySlot.reserve(static_cast<std::size_t>(capacity));
    _pushed.reserve(static_cast<std::size_t>(capacity));
}

std::size_t Events::NextTypeSlot() noexcept {
    // Shared by all buses; relaxed order suffices because only uniqueness matters.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Events::ResetAll() {
    // Every other pool is empty already.
    for (IEventPool* pool : _pushed) pool->Reset();
    _pushed.clear();
}

}  // namespace zarn::common::event
