/*
 * Keeps events in a growing shared array: Push claims a slot, All hands out a snapshot, and Reset
 * only rewinds the count, keeping the capacity reached.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "core/event/event_enumerator.hpp"
#include "core/event/event_storage.hpp"
#include "core/event/i_event_pool.hpp"

namespace zarn::common::event {

// The events of one type on one bus, in push order.
template <class T>
class EventPool final : public IEventPool {
public:
    explicit EventPool(std::int32_t initialCapacity = 16)
        : _events(MakeEventArray<T>(initialCapacity)), _capacity(initialCapacity) {}

    bool Empty() const { return _eventsIndexLast == 0; }
    std::int32_t Count() const { return _eventsIndexLast; }
    std::int32_t Capacity() const { return _capacity; }

    T& Get(std::int32_t index) { return _events[index]; }

    // The reference is into the current array. With capacity 16, the 16th push copies everything
    // to an array of 32, and references taken earlier still point into the old one.
    T& Push(const T& value) {
        T& slot = ClaimEventSlot(_events, _capacity, _eventsIndexLast);
        slot = value;
        return slot;
    }

    // Old values stay until overwritten, so an enumerator must not be used across a reset.
    void Reset() override { _eventsIndexLast = 0; }

    std::pair<bool, T> Last() const {
        if (_eventsIndexLast > 0) return {true, _events[_eventsIndexLast - 1]};
        return {false, T{}};
    }

    EventEnumerator<T> All() const { return EventEnumerator<T>(_events, _eventsIndexLast); }

private:
    EventArray<T> _events;
    std::int32_t _capacity;
    std::int32_t _eventsIndexLast = 0;
};

}  // namespace zarn::common::event
