/*
 * Registers the mesh, the bones, the root bone and the offscreen flag as fields. The materials are
 * not listed here; Renderer::reflect has them.
 */
#include "platform/render/skinned_mesh_renderer.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/mesh.hpp"

namespace plat {

void SkinnedMeshRenderer::reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.field("sharedMesh", &SkinnedMeshRenderer::shared_mesh)
        .field("bones", &SkinnedMeshRenderer::bones)
        .field("rootBone", &SkinnedMeshRenderer::root_bone)
        .field("updateWhenOffscreen", &SkinnedMeshRenderer::update_when_offscreen);
}

}  // namespace plat
