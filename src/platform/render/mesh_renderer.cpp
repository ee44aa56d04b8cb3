/*
 * Registers the mesh reference as a field; the materials are left to Renderer::reflect.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/mesh.hpp"

namespace plat {

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) { t.field("mesh", &MeshRenderer::mesh); }

}  // namespace plat
