/*
 * Enters the rendering assets, components and enumerations into the type registry, each under a
 * fixed name. The names are string literals apart from the C++ class names, so renaming a class
 * leaves its registered name as it was.
 */
#include "platform/render/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_data.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/particle_system_renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/render/texture.hpp"

namespace plat {

void register_render_types(TypeRegistry& registry) {
    registry.asset<Mesh>("Mesh");
    registry.asset<Texture>("Texture");
    registry.asset<Material>("Material");
    // The camera's entry also gets a content rule, a function of Camera itself.
    registry.component<Camera>("Camera").content_rule = &Camera::check_content;
    registry.enumeration<CameraRenderType>("CameraRenderType");
    registry.component<CameraData>("CameraData");
    registry.component<Light>("Light");
    registry.component<Renderer>("Renderer");
    // The second template argument names Renderer as the base; the derived types' reflect
    // functions do not list the materials, which Renderer's own does.
    registry.component<MeshRenderer, Renderer>("MeshRenderer");
    registry.component<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
    registry.enumeration<ParticleSimulationSpace>("ParticleSimulationSpace");
    registry.component<ParticleSystem>("ParticleSystem");
    registry.component<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");
}

}  // namespace plat
