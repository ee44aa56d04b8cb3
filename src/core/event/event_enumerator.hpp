#pragma once

#include <cstdint>
#include <iterator>

#include "core/event/event_storage.hpp"

namespace zarn::common::event {

// A snapshot of (storage, count) taken when the events were asked for: later pushes are not
// visited, even when they grow the storage.
template <class T>
class EventEnumerator {
public:
    EventEnumerator() = default;
    EventEnumerator(EventArray<T> array, std::int32_t count) : _array(std::move(array)), _count(count) {}

    std::int32_t Count() const { return _count; }
    bool MoveNext() { return ++_idx < _count; }
    T Current() const { return _array[_idx]; }
    EventEnumerator GetEnumerator() const { return *this; }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator(const T* at) : at_(at) {}
        const T& operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        const T* at_;
    };
    // Range-for visits the snapshot from the start, whatever the cursor.
    iterator begin() const { return iterator(_array.get()); }
    iterator end() const { return iterator(_array.get() + (_array ? _count : 0)); }

private:
    EventArray<T> _array;
    std::int32_t _count = 0;
    std::int32_t _idx = -1;
};

}  // namespace zarn::common::event
