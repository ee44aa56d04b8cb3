#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// What a virtual camera hands the output camera besides its pose.
struct LensSettings {
    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000.0f;

    static void reflect(TypeBuilder<LensSettings>& t);
};

// A virtual camera's pose as its pipeline builds it: the body stage sets the raw pose, the
// noise stage and extensions add corrections on top.
struct CameraState {
    LensSettings lens;
    Vec3 raw_position{0.0f};
    Quat raw_orientation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 position_correction{0.0f};
    Quat orientation_correction{1.0f, 0.0f, 0.0f, 0.0f};

    Vec3 corrected_position() const { return raw_position + position_correction; }
    Quat corrected_orientation() const;
};

// a at weight 0, b at weight 1 (clamped); positions and lenses linearly, orientations along
// the shorter arc. The result carries the blended pose as its raw pose, without corrections.
CameraState blend_states(const CameraState& a, const CameraState& b, float weight);

}  // namespace plat
