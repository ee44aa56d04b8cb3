#pragma once

#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// An animation's timing: its length in seconds and whether it loops. What it animates is not
// simulated.
class AnimationClip final : public Asset {
public:
    float length = 1.0f;
    bool loop = true;

    static void reflect(TypeBuilder<AnimationClip>& t);
};

}  // namespace plat
