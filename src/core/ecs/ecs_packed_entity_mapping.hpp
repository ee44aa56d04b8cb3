#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/ecs/world.hpp"

namespace zarn::common {

// A small map from packed entities to values, for per-entity state that must not carry over to
// a reused entity id. Linear scans: meant for a handful of entries. A copy shares the entry
// array but keeps its own count.
template <class V>
struct EcsPackedEntityMapping {
    static constexpr std::int32_t InitialCapacity = 16;
    using Entry = std::pair<plat::ecs::PackedEntity, V>;

    std::int32_t Count() const { return _entriesLast; }
    std::int32_t Capacity() const { return _entries ? _capacity : InitialCapacity; }
    bool Empty() const { return _entriesLast == 0; }
    void Clear() { _entriesLast = 0; }

    const Entry& GetIndex(std::int32_t index) const { return _entries[index]; }

    bool Has(const plat::ecs::PackedEntity& entity) const { return Find(entity) >= 0; }

    V Get(const plat::ecs::PackedEntity& entity) const {
        const std::int32_t i = Find(entity);
        return i >= 0 ? _entries[i].second : V{};
    }

    void Set(const plat::ecs::PackedEntity& entity, const V& value) {
        const std::int32_t i = Find(entity);
        if (i >= 0) {
            _entries[i].second = value;
            return;
        }
        if (!_entries) {
            _entries = std::make_shared<Entry[]>(InitialCapacity);
            _capacity = InitialCapacity;
        } else if (_entriesLast >= _capacity - 1) {
            auto grown = std::make_shared<Entry[]>(static_cast<std::size_t>(_capacity) * 2);
            for (std::int32_t k = 0; k < _entriesLast; ++k) grown[k] = _entries[k];
            _entries = std::move(grown);
            _capacity *= 2;
        }
        _entries[_entriesLast++] = Entry(entity, value);
    }

    void SetAll(const V& value) {
        for (std::int32_t k = 0; k < _entriesLast; ++k) _entries[k].second = value;
    }

    // Drops every entry holding the tombstone, keeping the others in order.
    void RemoveAll(const V& tombstone) {
        std::int32_t kept = 0;
        for (std::int32_t k = 0; k < _entriesLast; ++k) {
            if (!(_entries[k].second == tombstone)) _entries[kept++] = _entries[k];
        }
        _entriesLast = kept;
    }

private:
    std::int32_t Find(const plat::ecs::PackedEntity& entity) const {
        for (std::int32_t k = 0; k < _entriesLast; ++k)
            if (_entries[k].first == entity) return k;
        return -1;
    }

    std::shared_ptr<Entry[]> _entries;
    std::int32_t _capacity = 0;
    std::int32_t _entriesLast = 0;
};

}  // namespace zarn::common
