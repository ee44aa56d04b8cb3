/*
 * Folds a camera's corrections into its pose and mixes two states into one that carries no
 * corrections of its own.
 */
#include "platform/camrig/camera_state.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

void LensSettings::reflect(TypeBuilder<LensSettings>& t) {
    t.field("fieldOfView", &LensSettings::field_of_view)
        .field("nearClipPlane", &LensSettings::near_clip_plane)
        .field("farClipPlane", &LensSettings::far_clip_plane);
}

// Multiplying on the right turns the view about the camera's own axes, not the world's.
Quat CameraState::corrected_orientation() const { return glm::normalize(raw_orientation * orientation_correction); }

CameraState blend_states(const CameraState& a, const CameraState& b, float weight) {
    const float w = clamp01(weight);
    CameraState out;
    // A field of view of 60 against 40 at weight 0.25 gives 55.
    out.lens.field_of_view = lerp(a.lens.field_of_view, b.lens.field_of_view, w);
    out.lens.near_clip_plane = lerp(a.lens.near_clip_plane, b.lens.near_clip_plane, w);
    out.lens.far_clip_plane = lerp(a.lens.far_clip_plane, b.lens.far_clip_plane, w);
    out.raw_position = lerp(a.corrected_position(), b.corrected_position(), w);
    out.raw_orientation = glm::normalize(glm::slerp(a.corrected_orientation(), b.corrected_orientation(), w));
    return out;
}

}  // namespace plat
