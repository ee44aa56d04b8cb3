#pragma once

#include "platform/base/curve.hpp"
#include "player/model/input/gesture.hpp"

namespace zarn::tubeway2 {

// On the game entity while a tutorial slow motion runs; CurrentTime counts the real-time
// seconds played so far.
struct GameTimeScaleCurveComponent {
    plat::AnimationCurve Curve;
    float Duration = 0.0f;
    float CurrentTime = 0.0f;
    Gesture TimeScaleResetGesture = Gesture::None;
    bool BlockOtherGestures = false;
    bool ResetWithGesture = false;
};

}  // namespace zarn::tubeway2
