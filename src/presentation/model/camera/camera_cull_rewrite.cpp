/*
 * Subscribes to the render module's event before each camera render and gives that camera a wider
 * culling matrix, leaving its field of view unchanged. start adds the listener and on_destroy
 * removes it.
 */
#include "presentation/model/camera/camera_cull_rewrite.hpp"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_module.hpp"

namespace zarn::tubeway2 {

// A 60 degree camera with _extraCullHeight 0.2 culls at 72 degrees; one of 170 would reach 204 and
// is held at 179.
plat::Mat4 CameraCullRewrite::CullingMatrixFor(const plat::Camera& camera) const {
    // Below 180 degrees, or the perspective is not finite.
    const float fov = std::min(camera.field_of_view() * (1.0f + _extraCullHeight), 179.0f);
    return glm::perspectiveLH_ZO(fov * plat::kDeg2Rad, camera.aspect(), camera.near_clip_plane(),
                                 camera.far_clip_plane()) *
           camera.world_to_camera_matrix();
}

void CameraCullRewrite::start() {
    plat::Engine* e = engine();
    // A set _handler means the listener exists; adding another would lose the first one's id.
    if (!e || _handler) return;
    _render = &plat::RenderModule::of(*e);
    _handler = _render->before_camera_render().add_listener(
        [this](plat::Camera& camera) { camera.set_culling_matrix(CullingMatrixFor(camera)); });
}

void CameraCullRewrite::on_destroy() {
    // The listener captures this, so it must not outlive the component.
    if (_render && _handler) _render->before_camera_render().remove_listener(*_handler);
    _handler.reset();
    _render = nullptr;
}

void CameraCullRewrite::reflect(plat::TypeBuilder<CameraCullRewrite>& t) {
    t.field("_extraCullHeight", &CameraCullRewrite::_extraCullHeight);
}

}  // namespace zarn::tubeway2
