/*
 * Eases an actor's camera offset and applies it to the actor's object. Progress lives in the
 * actor's CameraAdjustData, which CameraStartAdjustEffect sets up, so the effect itself holds no
 * state.
 */
#include "level/legacy/cameras/camera_adjust_effect.hpp"

#include <algorithm>

#include "level/legacy/cameras/camera_adjust_data.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "platform/base/math.hpp"

namespace zarn::gamecore {

void CameraAdjustEffect::Apply(DataContainer& data, float deltaTime) const {
    CameraAdjustData& adjust = data.Get<CameraAdjustData>();
    if (adjust.CurrentDuration < adjust.TargetDuration) {
        adjust.CurrentDuration += deltaTime;
        // The last step may overshoot: 1.1 of 1.0 seconds is clamped to 1, which lands on the
        // target.
        const float t = std::clamp(adjust.CurrentDuration / adjust.TargetDuration, 0.0f, 1.0f);
        adjust.CurrentAdjustedPosition =
            adjust.InitialAdjustedPosition + (adjust.TargetAdjustedPosition - adjust.InitialAdjustedPosition) * t;
        adjust.CurrentAdjustedRotation = plat::nlerp(adjust.InitialAdjustedRotation, adjust.TargetAdjustedRotation, t);
    }
    plat::SceneObject* object = data.Get<SceneObjectData>().Value.try_get();
    if (!object) return;
    plat::Transform& t = object->transform();
    // Added to the pose of the moment, so a second call on a pose that was not set anew shifts the
    // object twice.
    t.set_position(t.position() + adjust.CurrentAdjustedPosition);
    t.set_rotation(t.rotation() * adjust.CurrentAdjustedRotation);
}

}  // namespace zarn::gamecore
