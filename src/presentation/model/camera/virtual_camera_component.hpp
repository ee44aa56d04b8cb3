#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "presentation/model/camera/tubeway_camera_shake.hpp"
#include "presentation/model/camera/tubeway_follow_camera.hpp"

namespace zarn::tubeway2 {

// A registered virtual camera of the rig; CameraShake may be empty.
struct VirtualCameraComponent {
    common::DataTag CameraTag{};
    plat::Handle<plat::VirtualCamera> VirtualCamera;
    plat::Handle<TubewayFollowCamera> FollowComponent;
    plat::Handle<TubewayCameraShake> CameraShake;
};

}  // namespace zarn::tubeway2
