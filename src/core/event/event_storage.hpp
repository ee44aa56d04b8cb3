#pragma once

#include <cstdint>
#include <memory>

namespace zarn::common::event {

// Event records live in shared arrays: a growing store moves on to a bigger array while
// enumerators taken earlier keep reading the old one, which stays alive as long as they do.
template <class T>
using EventArray = std::shared_ptr<T[]>;

template <class T>
EventArray<T> MakeEventArray(std::int32_t capacity) {
    return std::make_shared<T[]>(static_cast<std::size_t>(capacity));
}

// Claims the next slot of (events, capacity, count), doubling the storage when the claim would
// fill its last free slot, so one slot always stays free.
template <class T>
T& ClaimEventSlot(EventArray<T>& events, std::int32_t& capacity, std::int32_t& count) {
    const std::int32_t n = count;
    if (n >= capacity - 1) {
        auto grown = MakeEventArray<T>(capacity * 2);
        for (std::int32_t i = 0; i < capacity; ++i) grown[i] = events[i];
        events = std::move(grown);
        capacity *= 2;
    }
    count = n + 1;
    return events[n];
}

}  // namespace zarn::common::event
