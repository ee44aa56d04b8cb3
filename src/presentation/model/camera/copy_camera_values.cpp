/*
 * Copies a field of view, and no other camera setting, onto the camera found beside the component
 * in awake; until one is found, Copy does nothing.
 */
#include "presentation/model/camera/copy_camera_values.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"

namespace zarn::tubeway2 {

void CopyCameraValues::awake() { _camera = get_component<plat::Camera>(); }

void CopyCameraValues::Copy() {
    plat::Camera* camera = _camera.try_get();
    if (!camera) return;
    // A positive override wins, and the source camera may then be empty.
    if (_overridefocal > 0.0f) {
        camera->set_field_of_view(_overridefocal);
        return;
    }
    if (plat::Camera* source = _sourceCamera.try_get()) camera->set_field_of_view(source->field_of_view());
}

void CopyCameraValues::reflect(plat::TypeBuilder<CopyCameraValues>& t) {
    t.field("_sourceCamera", &CopyCameraValues::_sourceCamera)
        .field("_overridefocal", &CopyCameraValues::_overridefocal);
}

}  // namespace zarn::tubeway2
