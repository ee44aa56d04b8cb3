/*
 * Binds the render type and the overlay stack to the field names used in content.
 */
#include "platform/render/camera_data.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"

namespace plat {

void CameraData::reflect(TypeBuilder<CameraData>& t) {
    t.field("renderType", &CameraData::render_type).field("cameraStack", &CameraData::camera_stack);
}

}  // namespace plat
