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

namespace zarn::runner {

// The legacy library's name for the template preview drawing: every call is the game's
// RenderHelpers (presentation model) with the same arguments.
class RenderHelpers_Old {
public:
    RenderHelpers_Old() = delete;

    static void RenderPrefab(const plat::Template* prefab, const plat::Transform& origin);
    static void RenderPrefab(plat::Camera* camera, const plat::Template* prefab, const plat::Transform& origin,
                             const plat::Vec3& offset, const plat::Quat& rotation, const plat::Vec3& scale);
    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& offset);
    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& offset, const plat::Quat& rotation);
    static void RenderMeshInPrefab(plat::Camera* camera, const plat::Renderer& renderer,
                                   const plat::SceneObject& prefab, const plat::Transform& origin,
                                   const plat::Vec3& worldOffset, const plat::Quat& worldRotation,
                                   const plat::Vec3& scale);
    static void RenderMesh(plat::Camera* camera, const plat::Renderer& renderer, const plat::Mat4& matrix);
    static std::shared_ptr<plat::Mesh> GetMesh(const plat::Renderer& renderer);
};

}  // namespace zarn::runner
