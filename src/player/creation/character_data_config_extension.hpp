#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.hpp"
#include "presentation/model/animation/rig_bones.hpp"

namespace plat {
class CharacterController;
class Material;
class SkinnedMeshRenderer;
}  // namespace plat

namespace zarn::tubeway2 {

class CharacterDataConfig;
struct CharacterModelBuildData;
class RigComponent;
class RunnerCharacterControllerCollider;
class SingleLayer;
class SkinnedRendererComponent;

// Assembles a character from its data asset under a parent at run time: Build for the playable
// character (with a character controller and the runner's collider, as the asset says),
// BuildForMenu for previews (no physics, menu materials). Errors in the authored data (no rig,
// a bone named twice, a bone the rig lacks, an unknown layer) throw and name what is wrong.
class CharacterDataConfigExtension {
public:
    CharacterDataConfigExtension() = delete;

    struct BuildResult {
        RigComponent* Rig = nullptr;
        plat::CharacterController* Controller = nullptr;        // null when the asset adds none
        RunnerCharacterControllerCollider* Collider = nullptr;  // null when the asset adds none
    };
    using BoneMap = RigBones::BoneMap;

    static BuildResult Build(const CharacterDataConfig& asset, plat::Transform& parent);
    // Without build data no material property changes.
    static RigComponent& BuildForMenu(const CharacterDataConfig& asset, plat::Transform& parent,
                                      const CharacterModelBuildData* buildData);

    // Every transform of the rig, inactive ones too, by name (RigBones::Collect).
    static BoneMap CollectBones(const RigComponent& rig);
    static plat::SkinnedMeshRenderer& InstantiateNewRenderer(
        RigComponent& rig, const BoneMap& bones, const SkinnedRendererComponent& skinnedMesh,
        const std::vector<std::shared_ptr<plat::Material>>& materials, const std::string& name, bool animatorIsParent,
        const SingleLayer& layer);
    static plat::CharacterController& AddCharacterController(plat::SceneObject& object,
                                                             const CharacterDataConfig& asset);
    static RunnerCharacterControllerCollider& AddCharacterControllerCollider(plat::SceneObject& object,
                                                                             const CharacterDataConfig& asset);
};

}  // namespace zarn::tubeway2
