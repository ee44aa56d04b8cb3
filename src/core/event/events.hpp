#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event/event_enumerator.hpp"
#include "core/event/event_pool.hpp"
#include "core/event/i_event_pool.hpp"

namespace zarn::common::event {

// Events are value records: default-constructible and copied into the bus's storage.
template <class T>
concept EventRecord = std::semiregular<T> && !std::is_pointer_v<T>;

// The per-frame typed event bus. Systems push events; later systems read all of a type or the
// last one; the owner resets every type at once. Nobody subscribes: the order systems run in
// decides who sees what.
class Events {
public:
    static constexpr std::int32_t InitialPoolSize = 512;

    explicit Events(std::int32_t capacity = 10);
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    template <EventRecord T>
    void Push(const T& value) {
        EventPool<T>& pool = GetOrCreatePool<T>();
        if (pool.Empty()) _pushed.push_back(&pool);
        pool.Push(value);
    }

    template <EventRecord T>
    EventEnumerator<T> All() const {
        if (const EventPool<T>* pool = GetPool<T>()) return pool->All();
        return EventEnumerator<T>();
    }

    template <EventRecord T>
    std::pair<bool, T> Last() const {
        if (const EventPool<T>* pool = GetPool<T>()) return pool->Last();
        return {false, T{}};
    }

    template <EventRecord T>
    bool Last(T& value) const {
        auto [found, last] = Last<T>();
        value = last;
        return found;
    }

    void ResetAll();

    // Diagnostics: pools created so far, the length of the pool array, the capacity of T's pool
    // (0 without one).
    std::int32_t PoolCount() const { return _poolsNext; }
    std::int32_t PoolArrayLength() const { return static_cast<std::int32_t>(_pools.size()); }
    template <EventRecord T>
    std::int32_t PoolCapacity() const {
        const EventPool<T>* pool = GetPool<T>();
        return pool ? pool->Capacity() : 0;
    }

private:
    // A small number per event type, the same on every bus: systems push and read events many
    // times a frame, and an index into a vector answers where a hash map lookup did.
    static std::size_t NextTypeSlot() noexcept;
    template <class T>
    static std::size_t TypeSlot() noexcept {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }

    template <class T>
    const EventPool<T>* GetPool() const {
        const std::size_t slot = TypeSlot<T>();
        return slot < _poolsBySlot.size() ? static_cast<const EventPool<T>*>(_poolsBySlot[slot]) : nullptr;
    }

    template <class T>
    EventPool<T>& GetOrCreatePool() {
        const std::size_t slot = TypeSlot<T>();
        if (slot < _poolsBySlot.size() && _poolsBySlot[slot]) return *static_cast<EventPool<T>*>(_poolsBySlot[slot]);
        if (_poolsNext == static_cast<std::int32_t>(_pools.size())) _pools.resize(_pools.size() * 2);
        if (slot >= _poolsBySlot.size()) _poolsBySlot.resize(slot + 1, nullptr);
        auto pool = std::make_unique<EventPool<T>>(InitialPoolSize);
        EventPool<T>& ref = *pool;
        _pools[_poolsNext++] = std::move(pool);
        _poolsBySlot[slot] = &ref;
        return ref;
    }

    std::vector<std::unique_ptr<IEventPool>> _pools;
    std::int32_t _poolsNext = 0;
    std::vector<IEventPool*> _poolsBySlot;  // by TypeSlot; null where this bus has no pool
    // The pools pushed to since the last reset, which are the only ones ResetAll has to empty.
    std::vector<IEventPool*> _pushed;
};

}  // namespace zarn::common::event
