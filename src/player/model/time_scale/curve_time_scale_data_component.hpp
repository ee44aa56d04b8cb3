#pragma once

#include "platform/base/curve.hpp"
#include "player/model/input/gesture.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A tutorial level object's slow motion, started when its trigger fires: the time scale follows
// Curve over Duration real-time seconds. With ResetWithGesture it holds its last value until
// the player makes TimeScaleResetGesture; BlockOtherGestures blocks every other gesture
// meanwhile.
struct CurveTimeScaleDataComponent {
    plat::AnimationCurve Curve;
    float Duration = 0.0f;
    Gesture TimeScaleResetGesture = Gesture::None;
    bool BlockOtherGestures = false;
    bool ResetWithGesture = false;

    static void reflect(plat::TypeBuilder<CurveTimeScaleDataComponent>& t);
};

}  // namespace zarn::tubeway2
