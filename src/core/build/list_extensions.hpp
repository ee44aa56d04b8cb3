#pragma once

#include <algorithm>
#include <iterator>

namespace zarn::common::ListExtensions {

// Whether the array holds an element equal to the given one.
template <class Range, class T>
bool ContainsElement(const Range& array, const T& element) {
    return std::find(std::begin(array), std::end(array), element) != std::end(array);
}

}  // namespace zarn::common::ListExtensions
