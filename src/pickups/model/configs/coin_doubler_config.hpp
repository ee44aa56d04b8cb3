#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The coin doubler power-up.
class CoinDoublerConfig : public plat::Asset {
public:
    float Duration = 0.0f;  // seconds

    static void reflect(plat::TypeBuilder<CoinDoublerConfig>& t);
};

}  // namespace zarn::tubeway2
