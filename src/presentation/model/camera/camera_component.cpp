/*
 * Registers the camera record's fields by name. The camera headers are included here because the
 * component's own header only forward-declares the types its handles point to.
 */
#include "presentation/model/camera/camera_component.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_data.hpp"

namespace zarn::tubeway2 {

void CameraComponent::reflect(plat::TypeBuilder<CameraComponent>& t) {
    t.field("Camera", &CameraComponent::Camera)
        .field("CameraData", &CameraComponent::CameraData)
        .field("Priority", &CameraComponent::Priority)
        .field("Tag", &CameraComponent::Tag);
}

}  // namespace zarn::tubeway2
