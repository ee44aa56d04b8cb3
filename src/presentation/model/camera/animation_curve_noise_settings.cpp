/*
 * Turns a time in seconds into a shake sample by evaluating six curves, three for position and
 * three for rotation, at the same fraction of the signal's length.
 */
#include "presentation/model/camera/animation_curve_noise_settings.hpp"

#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::SignalSample AnimationCurveNoiseSettings::GetSignal(float t) const {
    // With a length of 2, t = 0.5 samples the curves at 0.25. The fraction is not clamped, so a t
    // past the length evaluates the curves beyond 1.
    const float u = OverrideSignalDuration > 0.0f ? t / OverrideSignalDuration : 0.0f;
    plat::SignalSample s;
    s.position = plat::Vec3(_xPosition.evaluate(u), _yPosition.evaluate(u), _zPosition.evaluate(u));
    // Scales half turns to degrees: a curve value of 0.5 becomes 90.
    s.rotation = plat::quat_from_euler(
        plat::Vec3(_xRotation.evaluate(u) * 180.0f, _yRotation.evaluate(u) * 180.0f, _zRotation.evaluate(u) * 180.0f));
    return s;
}

void AnimationCurveNoiseSettings::reflect(plat::TypeBuilder<AnimationCurveNoiseSettings>& t) {
    t.field("_xPosition", &AnimationCurveNoiseSettings::_xPosition)
        .field("_yPosition", &AnimationCurveNoiseSettings::_yPosition)
        .field("_zPosition", &AnimationCurveNoiseSettings::_zPosition)
        .field("_xRotation", &AnimationCurveNoiseSettings::_xRotation)
        .field("_yRotation", &AnimationCurveNoiseSettings::_yRotation)
        .field("_zRotation", &AnimationCurveNoiseSettings::_zRotation)
        .field("OverrideSignalDuration", &AnimationCurveNoiseSettings::OverrideSignalDuration);
}

}  // namespace zarn::tubeway2
