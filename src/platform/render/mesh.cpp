/*
 * Registers the mesh's bounds, sub-mesh count and primitive as fields under their serialized-style
 * names.
 */
#include "platform/render/mesh.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Mesh::reflect(TypeBuilder<Mesh>& t) {
    t.field("center", &Mesh::center)
        .field("size", &Mesh::size)
        .field("subMeshCount", &Mesh::sub_mesh_count)
        .field("primitive", &Mesh::primitive);
}

}  // namespace plat
