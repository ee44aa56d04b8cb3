#pragma once

#include <memory>

#include "platform/base/math_types.hpp"

namespace plat {
class Camera;
class Mesh;
class Renderer;
class SceneObject;
class Template;
class Transform;
}  // namespace plat

namespace zarn::tubeway2 {

// Draws the meshes of a template where an origin stands, without making the template: for a
// camera, queued for its next render; without one, over the authoring view. For authoring tools
// that preview templates in a scene.
class RenderHelpers {
public:
    RenderHelpers() = delete;

    // No camera, no offset, rotation or scaling.
    static void RenderPrefab(const plat::Template* prefab, const plat::Transform& origin);
    // Every mesh renderer, then every skinned mesh renderer under the template, inactive ones
    // too. A template of none (or an empty one) draws nothing.
    static void RenderPrefab(plat::Camera* camera, const plat::Template* prefab, const plat::Transform& origin,
                             const plat::Vec3& offset, const plat::Quat& rotation, const plat::Vec3& scale);

    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& offset);
    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& offset, const plat::Quat& rotation);
    // The renderer placed as in the template, the template's root put at the origin moved by the
    // world offset and scaled, the whole turned by the world rotation about the moved origin.
    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& worldOffset, const plat::Quat& worldRotation,
                                   const plat::Vec3& scale);

    // One draw per sub-mesh that has a material. Nothing without a mesh or a first material.
    static void RenderMesh(plat::Camera* camera, const plat::Renderer& renderer, const plat::Mat4& matrix);
    // A mesh renderer's mesh, a skinned mesh renderer's shared mesh; none for other renderers.
    static std::shared_ptr<plat::Mesh> GetMesh(const plat::Renderer& renderer);

private:
    static plat::Mat4 PlacementMatrix(const plat::Renderer& renderer, const plat::SceneObject& prefab,
                                      const plat::Transform& origin, const plat::Vec3& worldOffset,
                                      const plat::Quat& worldRotation, const plat::Vec3& scale);
};

}  // namespace zarn::tubeway2
