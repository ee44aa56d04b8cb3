#pragma once

#include "level/model/content/base_level_data.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One weighted choice of a selector.
struct SelectorChildren {
    plat::Handle<BaseLevelData> Data;
    float Weight = 0.0f;

    static void reflect(plat::TypeBuilder<SelectorChildren>& t);
};

}  // namespace zarn::tubeway2
