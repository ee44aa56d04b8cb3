#pragma once

#include <algorithm>
#include <vector>

namespace plat {

// Lists of engine objects kept in instance-id order, which is creation order: modules keep
// their active components this way so that walks over them are stable.
template <class T>
void insert_in_instance_order(std::vector<T*>& list, T& item) {
    const auto it = std::lower_bound(list.begin(), list.end(), &item,
                                     [](const T* a, const T* b) { return a->instance_id() < b->instance_id(); });
    if (it == list.end() || *it != &item) list.insert(it, &item);
}

template <class T>
void erase_from(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace plat
