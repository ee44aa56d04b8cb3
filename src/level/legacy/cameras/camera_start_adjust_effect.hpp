#pragma once

#include "level/legacy/behaviours/effect.hpp"
#include "platform/base/math_types.hpp"

namespace zarn::gamecore {

// Starts easing the actor's camera offset towards a new one over _adjustTime seconds, from the
// offset reached so far; a time not above 0 sets it at once.
class CameraStartAdjustEffect : public Effect {
public:
    plat::Vec3 _adjustPosition{0.0f};
    plat::Vec3 _adjustRotationEuler{0.0f};  // degrees
    float _adjustTime = 1.0f;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<CameraStartAdjustEffect>& t);
};

}  // namespace zarn::gamecore
