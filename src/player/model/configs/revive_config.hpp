#pragma once

#include <cstdint>

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// What a revive costs in keys and how many revives one run allows.
class ReviveConfig : public plat::Asset {
public:
    std::int32_t Price = 0;
    std::int32_t RevivesAllowed = 0;

    static void reflect(plat::TypeBuilder<ReviveConfig>& t);
};

}  // namespace zarn::tubeway2
