#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// The follow camera's running state (not the render pipeline's plat::CameraData).
struct CameraData {
    std::int32_t CenterLane = 0;
    plat::Vec3 CameraTargetPosition{0.0f};
    plat::Vec3 CameraPosition{0.0f};
    plat::Quat CameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float GroundedY = 0.0f;

    // "CenterLane : CameraTargetPosition : CameraPosition : CameraRotation"
    std::string ToString() const;
};

}  // namespace zarn::tubeway2
