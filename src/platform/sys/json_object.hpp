#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sys/json_fwd.hpp"

namespace plat::sys {

// What a member can be looked up by: any text.
template <class K>
concept JsonKey = std::is_convertible_v<const K&, std::string_view>;

// The object of a JsonValue: members in the order they were inserted (so a document written
// back keeps the order it was read with), found through a hash index once an object is too
// large for a linear search, so that reading or building an object of n members costs O(n).
//
// Iterators, pointers and references to members are invalidated as a vector's are (any
// insertion may move them; an erase moves those after it). Two objects are equal when they hold
// equal members in the same order.
template <class Key, class T, class IgnoredLess, class Allocator>
class JsonObject {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using allocator_type = Allocator;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    // Transparent, so the JSON library looks members up by any text without copying it.
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    explicit JsonObject(const Allocator& alloc) : items_(alloc) {}
    template <class It>
    JsonObject(It first, It last, const Allocator& alloc = Allocator()) : items_(alloc) {
        insert(first, last);
    }
    JsonObject(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : items_(alloc) {
        insert(init.begin(), init.end());
    }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.begin(); }
    const_iterator cend() const noexcept { return items_.end(); }

    bool empty() const noexcept { return items_.empty(); }
    size_type size() const noexcept { return items_.size(); }
    size_type max_size() const noexcept { return std::min<size_type>(items_.max_size(), kMaxMembers); }

    void clear() noexcept {
        items_.clear();
        slots_.clear();
    }

    // Adds key with a value made of args unless key is present; either way the member's place.
    template <JsonKey K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        const std::string_view text(key);
        const std::uint32_t h = hash_of(text);
        if (const std::size_t at = position_of(text, h); at != npos) return {items_.begin() + at, false};
        return {append(h, std::forward<K>(key), std::forward<Args>(args)...), true};
    }

    template <JsonKey K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key)).first->second;
    }
    template <JsonKey K>
    const T& operator[](K&& key) const {
        return at(key);
    }

    template <JsonKey K>
    T& at(const K& key) {
        const std::size_t at = position_of(key);
        if (at == npos) throw std::out_of_range("key not found");
        return items_[at].second;
    }
    template <JsonKey K>
    const T& at(const K& key) const {
        return const_cast<JsonObject&>(*this).at(key);
    }

    template <JsonKey K>
    iterator find(const K& key) {
        const std::size_t at = position_of(key);
        return at == npos ? items_.end() : items_.begin() + at;
    }
    template <JsonKey K>
    const_iterator find(const K& key) const {
        const std::size_t at = position_of(key);
        return at == npos ? items_.end() : items_.begin() + at;
    }

    template <JsonKey K>
    size_type count(const K& key) const {
        return position_of(key) == npos ? 0 : 1;
    }
    template <JsonKey K>
    bool contains(const K& key) const {
        return position_of(key) != npos;
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    template <class It>
        requires(!JsonKey<It>)
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    template <JsonKey K>
    size_type erase(const K& key) {
        const std::size_t at = position_of(key);
        if (at == npos) return 0;
        erase(items_.begin() + at);
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        const auto offset = first - items_.begin();
        const auto removed = last - first;
        if (removed == 0) return first;
        // The keys are const, so the members after the gap are rebuilt in place, not assigned.
        for (auto it = first; it + removed != items_.end(); ++it) {
            it->~value_type();
            new (&*it) value_type(std::move(*(it + removed)));
        }
        for (auto n = removed; n > 0; --n) items_.pop_back();
        reindex();
        return items_.begin() + offset;
    }

    friend bool operator==(const JsonObject& a, const JsonObject& b) { return a.items_ == b.items_; }
    friend auto operator<=>(const JsonObject& a, const JsonObject& b) { return a.items_ <=> b.items_; }

private:
    // A slot of the index: a member's position + 1 (0 for a free slot) and its key's hash.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t at = 0;
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Below this many members a scan of the keys is as quick as the index and costs no memory.
    static constexpr std::size_t kIndexFrom = 12;
    static constexpr std::size_t kMaxMembers = std::numeric_limits<std::uint32_t>::max() - 1;

    static std::uint32_t hash_of(std::string_view key) noexcept {
        const auto h = static_cast<std::uint64_t>(std::hash<std::string_view>{}(key));
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    std::size_t position_of(std::string_view key) const noexcept {
        return slots_.empty() ? scan(key) : position_of(key, hash_of(key));
    }
    std::size_t position_of(std::string_view key, std::uint32_t h) const noexcept {
        if (slots_.empty()) return scan(key);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.at == 0) return npos;
            if (s.hash == h && std::string_view(items_[s.at - 1].first) == key) return s.at - 1;
        }
    }
    std::size_t scan(std::string_view key) const noexcept {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (std::string_view(items_[i].first) == key) return i;
        return npos;
    }

    template <class K, class... Args>
    iterator append(std::uint32_t h, K&& key, Args&&... args) {
        if (items_.size() >= kMaxMembers) throw std::length_error("JSON object too large");
        // Made before anything moves: args may name a member of this very object.
        T value(std::forward<Args>(args)...);
        // Room first: a failed allocation then leaves the members and the index as they were.
        const std::size_t wanted = items_.size() + 1 < kIndexFrom ? 0 : slots_for(items_.size() + 1);
        if (wanted > slots_.size()) {
            std::vector<Slot> old(wanted);
            old.swap(slots_);
            if (old.empty()) reindex();
            else
                for (const Slot& s : old)
                    if (s.at != 0) place(s.hash, s.at - 1);
        }
        if (items_.size() == items_.capacity()) grow();
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                            std::forward_as_tuple(std::move(value)));
        if (!slots_.empty()) place(h, items_.size() - 1);
        return std::prev(items_.end());
    }

    // Twice the room, the values moved over. A vector grown by itself would copy its members,
    // whose keys are const, and with them every value and all it holds, at every level.
    void grow() {
        static_assert(std::is_nothrow_move_assignable_v<T>);
        Container bigger(items_.get_allocator());
        bigger.reserve(std::max<size_type>(1, items_.size() * 2));
        for (const value_type& member : items_) bigger.emplace_back(member.first, T());
        for (size_type i = 0; i < items_.size(); ++i) bigger[i].second = std::move(items_[i].second);
        items_.swap(bigger);
    }

    // A power of two at least twice the members, so probe runs stay short.
    static std::size_t slots_for(std::size_t members) noexcept { return std::bit_ceil(members * 2); }

    void place(std::uint32_t h, std::size_t at) noexcept {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = h & mask;
        while (slots_[i].at != 0) i = (i + 1) & mask;
        slots_[i] = Slot{h, static_cast<std::uint32_t>(at + 1)};
    }

    // Rebuilds the index over the present members, keeping its size.
    void reindex() noexcept {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        if (slots_.empty()) return;
        for (std::size_t i = 0; i < items_.size(); ++i) place(hash_of(items_[i].first), i);
    }

    Container items_;
    std::vector<Slot> slots_;  // empty below kIndexFrom members; else a power of two in size
};

}  // namespace plat::sys
