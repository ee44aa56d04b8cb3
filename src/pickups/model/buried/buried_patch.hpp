#pragma once

#include <memory>
#include <vector>

#include "level/model/weighted/weighted_looped_list.hpp"
#include "pickups/model/buried/weighted_burried_patch.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The weighted contents of a buried patch.
struct BuriedPatch {
    using List = WeightedLoopedList<std::vector<BuriedElement>>;

    std::vector<WeightedBurriedPatch> _elements;
    std::shared_ptr<List> _weightedList;  // built on first use

    // The choices as a weighted list over the engine's global random source; each Next draws
    // one choice's elements (none from a patch without choices).
    List& WeightedList();

    static void reflect(plat::TypeBuilder<BuriedPatch>& t);
};

}  // namespace zarn::tubeway2
