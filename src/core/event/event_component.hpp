#pragma once

#include <cstdint>
#include <utility>

#include "core/event/event_enumerator.hpp"
#include "core/event/event_storage.hpp"
#include "core/event/i_event_pool.hpp"

namespace zarn::common::event {

// Events addressed to one entity, kept inside one of its ECS components until the consuming
// system empties the buffer. Storage is created on the first push. A copy shares the storage
// but not the count, so always push through a reference to the stored component.
template <class T>
struct EventComponent final : IEventPool {
    static constexpr std::int32_t InitializeSize = 16;

    bool Empty() const { return _eventsIndexLast == 0; }
    std::int32_t Count() const { return _eventsIndexLast; }
    std::int32_t Capacity() const { return _events ? _capacity : 0; }

    T& Get(std::int32_t index) { return _events[index]; }

    T& Push(const T& value) {
        if (!_events) {
            _events = MakeEventArray<T>(InitializeSize);
            _capacity = InitializeSize;
            _eventsIndexLast = 0;
        }
        T& slot = ClaimEventSlot(_events, _capacity, _eventsIndexLast);
        slot = value;
        return slot;
    }

    void Reset() override { _eventsIndexLast = 0; }

    std::pair<bool, T> Last() const {
        if (_eventsIndexLast > 0) return {true, _events[_eventsIndexLast - 1]};
        return {false, T{}};
    }

    EventEnumerator<T> All() const { return EventEnumerator<T>(_events, _eventsIndexLast); }

private:
    EventArray<T> _events;
    std::int32_t _capacity = 0;
    std::int32_t _eventsIndexLast = 0;
};

}  // namespace zarn::common::event
