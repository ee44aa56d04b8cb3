#pragma once

namespace plat {

class TypeRegistry;

// The assets "Mesh" and "Material", and the components "Camera", "Renderer", "MeshRenderer" and
// "SkinnedMeshRenderer".
void register_render_types(TypeRegistry& registry);

}  // namespace plat
