#pragma once

#include "platform/base/math_types.hpp"
#include "platform/ecs/world.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace plat {
class Camera;
}

namespace zarn::tubeway2 {

// The camera of the last camera entity tagged DataTags.Camera.Main, in filter order; null when
// there is none or its camera is gone.
plat::Camera* FindMainCamera(plat::ecs::Filter& cameras, plat::ecs::Pool<CameraComponent>& pool);

// The world height of the bottom edge of the camera's view, depth units in front of it, at the
// screen x where the camera sees position.
float BottomEdgeHeight(const plat::Camera& camera, const plat::Vec3& position, float depth);

}  // namespace zarn::tubeway2
