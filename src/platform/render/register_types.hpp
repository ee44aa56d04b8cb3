#pragma once

namespace plat {

class TypeRegistry;

// The assets "Mesh", "Texture" and "Material", and the components "Camera", "CameraData",
// "Light", "Renderer", "MeshRenderer" and "SkinnedMeshRenderer".
void register_render_types(TypeRegistry& registry);

}  // namespace plat
