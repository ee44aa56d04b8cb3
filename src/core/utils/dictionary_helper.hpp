#pragma once

namespace zarn::tubeway2::DictionaryHelper {

// The value under key, adding the value type's zero value first when it is missing.
template <class Map, class Key>
typename Map::mapped_type& GetOrCreate(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, typename Map::mapped_type{}).first;
    return it->second;
}

}  // namespace zarn::tubeway2::DictionaryHelper
