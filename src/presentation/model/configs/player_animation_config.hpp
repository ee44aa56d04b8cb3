#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The player's animation: the range "NormalizedSpeed" is mapped into from the normalized
// forward speed.
class PlayerAnimationConfig : public plat::Asset {
public:
    float NormalizedVelocityMin = 1.0f;  // at normalized forward speed 0
    float NormalizedVelocityMax = 2.0f;  // at normalized forward speed 1

    static void reflect(plat::TypeBuilder<PlayerAnimationConfig>& t);
};

}  // namespace zarn::tubeway2
