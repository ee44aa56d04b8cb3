/*
 * Binds a skinned mesh to a rig in two steps: Collect maps the rig's object names to transforms,
 * and InstantiateNewRenderer looks the mesh's bone names up in such a map and builds the renderer
 * object. One map can serve several meshes of the same rig. It holds handles and is not refreshed,
 * so it describes the rig as it was when collected.
 */
#include "presentation/model/animation/rig_bones.hpp"

#include "platform/anim/animator.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/material.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"

namespace zarn::tubeway2 {

RigBones::BoneMap RigBones::Collect(const plat::Transform& rigRoot) {
    BoneMap bones;
    rigRoot.owner().for_each_in_subtree([&](plat::SceneObject& object) {
        // emplace does not replace an existing entry, so its false result is what reveals a
        // repeated name.
        if (!bones.emplace(object.name(), plat::Handle<plat::Transform>(object.transform())).second)
            throw plat::ArgumentException(
                plat::format("An item with the same key has already been added. Key: {0} (bone of the rig '{1}')",
                             object.name(), rigRoot.owner().name()));
    });
    return bones;
}

plat::SkinnedMeshRenderer& RigBones::InstantiateNewRenderer(
    plat::Transform& rigRoot, plat::Animator* animator, const BoneMap& bones,
    const SkinnedRendererComponent& skinnedMesh, const std::vector<std::shared_ptr<plat::Material>>& materials,
    const std::string& name, bool animatorIsParent) {
    std::vector<plat::Handle<plat::Transform>> bound;
    bound.reserve(skinnedMesh.Bones.size());
    // Bones, animator and engine are all checked before create_object, so a throw leaves no
    // half-built object in the scene.
    for (const std::string& bone : skinnedMesh.Bones) {
        const auto found = bones.find(bone);
        // A name whose handle has become empty counts as missing too.
        if (found == bones.end() || !found->second)
            throw plat::KeyNotFoundException(plat::format(
                "The given key '{0}' was not present in the dictionary (bone of the mesh '{1}', rig '{2}')", bone, name,
                rigRoot.owner().name()));
        bound.push_back(found->second);
    }
    if (animatorIsParent && !animator)
        throw plat::InvalidOperationException(plat::format("The rig '{0}' has no animator", rigRoot.owner().name()));
    plat::Transform& parent = animatorIsParent ? animator->transform() : rigRoot;
    plat::Engine* engine = rigRoot.engine();
    if (!engine) throw plat::InvalidOperationException("A character is built under an object in the scene");
    plat::SceneObject& object = engine->create_object(name, &parent);

    auto& renderer = object.add_component<plat::SkinnedMeshRenderer>();
    renderer.update_when_offscreen = true;
    renderer.shared_mesh = skinnedMesh.Mesh;
    renderer.set_shared_materials(materials);
    // The order follows skinnedMesh.Bones because a mesh's skin weights refer to bones by index.
    renderer.bones = std::move(bound);
    // Rebinding comes last, once the new object is complete; in the other case animator may be
    // null and is not touched.
    if (animatorIsParent) animator->rebind();
    return renderer;
}

}  // namespace zarn::tubeway2
