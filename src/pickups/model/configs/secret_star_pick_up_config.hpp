#pragma once

#include <cstdint>

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Secret stars.
class SecretStarPickUpConfig : public plat::Asset {
public:
    // The factor a star multiplies the score multiplier by.
    std::int32_t Multiplier = 0;

    static void reflect(plat::TypeBuilder<SecretStarPickUpConfig>& t);
};

}  // namespace zarn::tubeway2
