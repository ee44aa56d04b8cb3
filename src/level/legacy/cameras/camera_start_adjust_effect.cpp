/*
 * Writes a new goal into the actor's CameraAdjustData, towards which CameraAdjustEffect then moves
 * the offset.
 */
#include "level/legacy/cameras/camera_start_adjust_effect.hpp"

#include "level/legacy/cameras/camera_adjust_data.hpp"
#include "level/legacy/data/data_container.hpp"
#include "platform/base/math.hpp"

namespace zarn::gamecore {

void CameraStartAdjustEffect::Apply(DataContainer& data, float /*deltaTime*/) const {
    CameraAdjustData& adjust = data.Get<CameraAdjustData>();
    const plat::Quat rotation = plat::quat_from_euler(_adjustRotationEuler);
    if (_adjustTime > 0.0f) {
        // Restarting halfway through an ease from 0 to 4 begins at 2, so the offset does not jump.
        adjust.InitialAdjustedPosition = adjust.CurrentAdjustedPosition;
        adjust.InitialAdjustedRotation = adjust.CurrentAdjustedRotation;
        adjust.TargetAdjustedPosition = _adjustPosition;
        adjust.TargetAdjustedRotation = rotation;
    } else {
        adjust.CurrentAdjustedPosition = _adjustPosition;
        adjust.CurrentAdjustedRotation = rotation;
    }
    // With a time of 0 or less, the elapsed 0 is not below the target duration, so
    // CameraAdjustEffect skips easing and keeps the offset set above.
    adjust.CurrentDuration = 0.0f;
    adjust.TargetDuration = _adjustTime;
}

}  // namespace zarn::gamecore
