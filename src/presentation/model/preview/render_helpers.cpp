/*
 * Works out where each renderer of a template would stand if the template's root were placed at an
 * origin, and draws its mesh there. The prefab calls walk the renderers below the root, the
 * shorter overloads fill in neutral values, and the placed draws all end in RenderMesh with one
 * finished matrix. The camera decides the path from there: with one, sub-meshes are queued with
 * their materials; without one, the whole mesh is drawn through the queue's overlay state.
 */
#include "presentation/model/preview/render_helpers.hpp"

#include <algorithm>
#include <cstddef>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/builtin_assets.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace zarn::tubeway2 {

void RenderHelpers::RenderPrefab(const plat::Template* prefab, const plat::Transform& origin) {
    // The null camera selects the overlay path in RenderMesh; zero offset, identity rotation and
    // unit scale leave the origin's own placement unchanged.
    RenderPrefab(nullptr, prefab, origin, plat::Vec3(0.0f), plat::quat_identity(), plat::Vec3(1.0f));
}

void RenderHelpers::RenderPrefab(plat::Camera* camera, const plat::Template* prefab, const plat::Transform& origin,
                                 const plat::Vec3& offset, const plat::Quat& rotation, const plat::Vec3& scale) {
    const plat::SceneObject* root = prefab ? prefab->root() : nullptr;
    if (!root) return;
    for (const plat::MeshRenderer* r : root->get_components_in_children<plat::MeshRenderer>(true))
        RenderMeshInPrefab(camera, *r, *root, origin, offset, rotation, scale);
    for (const plat::SkinnedMeshRenderer* r : root->get_components_in_children<plat::SkinnedMeshRenderer>(true))
        RenderMeshInPrefab(camera, *r, *root, origin, offset, rotation, scale);
}

void RenderHelpers::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                       const plat::SceneObject& prefab, const plat::Transform& origin,
                                       const plat::Vec3& offset) {
    RenderMeshInPrefab(camera, renderer, prefab, origin, offset, plat::quat_identity(), plat::Vec3(1.0f));
}

void RenderHelpers::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                       const plat::SceneObject& prefab, const plat::Transform& origin,
                                       const plat::Vec3& offset, const plat::Quat& rotation) {
    RenderMeshInPrefab(camera, renderer, prefab, origin, offset, rotation, plat::Vec3(1.0f));
}

void RenderHelpers::RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                       const plat::SceneObject& prefab, const plat::Transform& origin,
                                       const plat::Vec3& worldOffset, const plat::Quat& worldRotation,
                                       const plat::Vec3& scale) {
    RenderMesh(camera, renderer, PlacementMatrix(renderer, prefab, origin, worldOffset, worldRotation, scale));
}

// Builds the matrix from right to left: the renderer's pose relative to the template's root, then
// scale, offset, the origin's transform and last the turn. With an unrotated, unscaled origin at
// (10, 0, 0), offset (0, 2, 0), scale 2 and a quarter turn about +y, a point at (1, 0, 0) from the
// root goes to (12, 2, 0) and is then turned about (10, 2, 0) to (10, 2, -2).
plat::Mat4 RenderHelpers::PlacementMatrix(const plat::Renderer& renderer, const plat::SceneObject& prefab,
                                          const plat::Transform& origin, const plat::Vec3& worldOffset,
                                          const plat::Quat& worldRotation, const plat::Vec3& scale) {
    const plat::Vec3 pivot = worldOffset + origin.position();
    const plat::Mat4 identity(1.0f);
    // Moving the pivot to zero, turning and moving back keeps the pivot fixed; a bare rotation
    // would swing the mesh around the world's zero point.
    const plat::Mat4 turn =
        glm::translate(identity, pivot) * glm::mat4_cast(worldRotation) * glm::translate(identity, -pivot);
    const plat::Mat4 placed =
        turn * origin.local_to_world() * glm::translate(identity, worldOffset) * glm::scale(identity, scale);
    // Going through the root's inverse cancels the root's own position, rotation and scale, so
    // where the template was authored does not shift the result.
    return placed * prefab.transform().world_to_local() * renderer.transform().local_to_world();
}

void RenderHelpers::RenderMesh(plat::Camera* camera, const plat::Renderer& renderer, const plat::Mat4& matrix) {
    const std::shared_ptr<plat::Mesh> mesh = GetMesh(renderer);
    const auto& materials = renderer.shared_materials();
    // The first material is required on the overlay path as well, although only the mesh is handed
    // over there.
    if (!mesh || materials.empty() || !materials.front()) return;
    if (camera) {
        plat::Engine* engine = camera->engine();
        // A camera that has no engine falls back to the current one.
        plat::DrawQueue& queue = plat::RenderModule::of(engine ? *engine : plat::Engine::current()).draw_queue();
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge unsigned number. The loop stops at the shorter list: 3 materials on 2 sub-meshes
        // give 2 draws.
        const std::size_t subMeshes = static_cast<std::size_t>(std::max(mesh->sub_mesh_count, 0));
        for (std::size_t i = 0; i < materials.size() && i < subMeshes; ++i)
            queue.draw_mesh(mesh, matrix, materials[i], renderer.owner().layer(), *camera, static_cast<int>(i));
        return;
    }
    plat::DrawQueue& queue = plat::RenderModule::of(plat::Engine::current()).draw_queue();
    // The overlay matrix is state shared by whoever uses this queue, so it is kept here and put
    // back after the draw.
    const plat::Mat4 previous = queue.overlay_matrix();
    queue.set_overlay_matrix(matrix);
    queue.set_overlay_color(plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
    queue.draw_overlay_mesh(mesh);
    queue.set_overlay_color(plat::Color{1.0f, 1.0f, 1.0f, 1.0f});
    queue.set_overlay_matrix(previous);
}

// The returned pointer shares ownership, so the mesh stays alive while the caller holds it. A null
// result makes RenderMesh draw nothing.
std::shared_ptr<plat::Mesh> RenderHelpers::GetMesh(const plat::Renderer& renderer) {
    if (const auto* plain = dynamic_cast<const plat::MeshRenderer*>(&renderer)) return plain->mesh;
    if (const auto* skinned = dynamic_cast<const plat::SkinnedMeshRenderer*>(&renderer)) return skinned->shared_mesh;
    return nullptr;
}

}  // namespace zarn::tubeway2
