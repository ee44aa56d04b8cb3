#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.hpp"

namespace plat {
class Animator;
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace plat

namespace zarn::tubeway2 {

class SkinnedRendererComponent;

// Binding skinned meshes to a rig by bone name: the game's character building and the legacy
// library's rigs share it.
class RigBones {
public:
    RigBones() = delete;

    using BoneMap = std::unordered_map<std::string, plat::Handle<plat::Transform>>;

    // Every transform under the rig's root, the root and inactive objects included, by object
    // name. A name met twice throws ArgumentException naming it and the rig.
    static BoneMap Collect(const plat::Transform& rigRoot);

    // A new object with the name under the animator's object (animatorIsParent) or the rig's
    // root, with a skinned mesh renderer that keeps updating off screen: the mesh, the materials
    // and one bone per bone name of the mesh, in order. Under the animator, the animator rebinds
    // to the changed hierarchy. A bone name the map lacks throws KeyNotFoundException naming it,
    // the mesh and the rig, and animatorIsParent without an animator InvalidOperationException;
    // nothing is made then.
    static plat::SkinnedMeshRenderer& InstantiateNewRenderer(
        plat::Transform& rigRoot, plat::Animator* animator, const BoneMap& bones,
        const SkinnedRendererComponent& skinnedMesh, const std::vector<std::shared_ptr<plat::Material>>& materials,
        const std::string& name, bool animatorIsParent);
};

}  // namespace zarn::tubeway2
