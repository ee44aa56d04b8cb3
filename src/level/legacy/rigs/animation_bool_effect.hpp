#pragma once

#include <string>

#include "level/legacy/behaviours/effect.hpp"

namespace zarn::gamecore {

// Sets a bool parameter of the actor's rig animator; nothing without a rig or an animator.
class AnimationBoolEffect : public Effect {
public:
    std::string _triggerName;
    bool _state = true;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<AnimationBoolEffect>& t);
};

}  // namespace zarn::gamecore
