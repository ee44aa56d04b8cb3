/*
 * Adds a constant offset and turn to the corrections in a camera's state, without looking at the
 * stage or the time step.
 */
#include "presentation/model/camera/camera_rig_adjust_extension.hpp"

#include "platform/base/math.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CameraRigAdjustExtension::post_stage(plat::VirtualCamera&, plat::CameraStage, plat::CameraState& state, float) {
    state.position_correction += PositionAdjustment;
    // Quaternion products depend on order: on the right, the adjustment turns within the frame of
    // the correction already there.
    state.orientation_correction = state.orientation_correction * plat::quat_from_euler(RotationAdjustment);
}

void CameraRigAdjustExtension::reflect(plat::TypeBuilder<CameraRigAdjustExtension>& t) {
    t.field("PositionAdjustment", &CameraRigAdjustExtension::PositionAdjustment)
        .field("RotationAdjustment", &CameraRigAdjustExtension::RotationAdjustment);
}

}  // namespace zarn::tubeway2
