#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarn::analytics {

// A map from text that keeps its keys in the order they were first set: setting a key again
// replaces its value in place. Lookups are linear; the maps of an event hold a few keys.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    void Set(std::string_view key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        _entries.emplace_back(std::string(key), std::move(value));
    }

    const V* Find(std::string_view key) const {
        const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    V* Find(std::string_view key) { return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key)); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace zarn::analytics
