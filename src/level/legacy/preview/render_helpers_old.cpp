/*
 * Passes prefab drawing, single renderer drawing and mesh lookup on to the RenderHelpers member of
 * the same name. Arguments go through in the order they arrive, and no state is kept between
 * calls.
 */
#include "level/legacy/preview/render_helpers_old.hpp"

#include "platform/render/mesh.hpp"
#include "presentation/model/preview/render_helpers.hpp"

namespace zarn::runner {

using tubeway2::RenderHelpers;

void RenderHelpers_Old::RenderPrefab(const plat::Template* prefab, const plat::Transform& origin) {
    // The origin is the sole placement given; this form names no camera, offset, rotation or
    // scale.
    RenderHelpers::RenderPrefab(prefab, origin);
}

void RenderHelpers_Old::RenderPrefab(plat::Camera* camera, const plat::Template* prefab, const plat::Transform& origin,
                                     const plat::Vec3& offset, const plat::Quat& rotation, const plat::Vec3& scale) {
    // The camera and prefab pointers are passed on without a null check here.
    RenderHelpers::RenderPrefab(camera, prefab, origin, offset, rotation, scale);
}

void RenderHelpers_Old::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                           const plat::SceneObject& prefab, const plat::Transform& origin,
                                           const plat::Vec3& offset) {
    // Selects the overload without rotation and scale, so no identity values are filled in at this
    // point.
    RenderHelpers::RenderMeshInPrefab(camera, renderer, prefab, origin, offset);
}

void RenderHelpers_Old::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                           const plat::SceneObject& prefab, const plat::Transform& origin,
                                           const plat::Vec3& offset, const plat::Quat& rotation) {
    RenderHelpers::RenderMeshInPrefab(camera, renderer, prefab, origin, offset, rotation);
}

void RenderHelpers_Old::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                           const plat::SceneObject& prefab, const plat::Transform& origin,
                                           const plat::Vec3& worldOffset, const plat::Quat& worldRotation,
                                           const plat::Vec3& scale) {
    // The full form, with offset and rotation named as world values.
    RenderHelpers::RenderMeshInPrefab(camera, renderer, prefab, origin, worldOffset, worldRotation, scale);
}

void RenderHelpers_Old::RenderMesh(plat::Camera* camera, const plat::Renderer& renderer, const plat::Mat4& matrix) {
    // Takes a finished matrix, so no origin or prefab is needed.
    RenderHelpers::RenderMesh(camera, renderer, matrix);
}

std::shared_ptr<plat::Mesh> RenderHelpers_Old::GetMesh(const plat::Renderer& renderer) {
    // The shared pointer is returned as received, so a caller has to allow for null.
    return RenderHelpers::GetMesh(renderer);
}

}  // namespace zarn::runner
