#pragma once

#include <string>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A named value a content node hands to its subtree.
struct FloatPassData {
    std::string DataTag;
    float Value = 0.0f;

    static void reflect(plat::TypeBuilder<FloatPassData>& t);
};

}  // namespace zarn::tubeway2
