#pragma once

#include <concepts>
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
        GetOrCreatePool<T>().Push(value);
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
    template <class T>
    static const void* TypeKey() {
        static constexpr char key = 0;
        return &key;
    }

    template <class T>
    const EventPool<T>* GetPool() const {
        auto it = _poolsByType.find(TypeKey<T>());
        return it == _poolsByType.end() ? nullptr : static_cast<const EventPool<T>*>(it->second);
    }

    template <class T>
    EventPool<T>& GetOrCreatePool() {
        auto it = _poolsByType.find(TypeKey<T>());
        if (it != _poolsByType.end()) return *static_cast<EventPool<T>*>(it->second);
        if (_poolsNext == static_cast<std::int32_t>(_pools.size())) _pools.resize(_pools.size() * 2);
        auto pool = std::make_unique<EventPool<T>>(InitialPoolSize);
        EventPool<T>& ref = *pool;
        _pools[_poolsNext++] = std::move(pool);
        _poolsByType.emplace(TypeKey<T>(), &ref);
        return ref;
    }

    std::vector<std::unique_ptr<IEventPool>> _pools;
    std::int32_t _poolsNext = 0;
    std::unordered_map<const void*, IEventPool*> _poolsByType;
};

}  // namespace zarn::common::event
