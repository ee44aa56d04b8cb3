#pragma once

#include <vector>

#include "pickups/model/buried/buried_element.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One weighted choice of what a patch gives.
struct WeightedBurriedPatch {
    std::vector<BuriedElement> _weightedElements;
    float _weight = 0.0f;

    const std::vector<BuriedElement>& Data() const { return _weightedElements; }
    float Weight() const { return _weight; }

    static void reflect(plat::TypeBuilder<WeightedBurriedPatch>& t);
};

}  // namespace zarn::tubeway2
