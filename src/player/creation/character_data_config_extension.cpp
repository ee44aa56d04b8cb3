/*
 * Builds a character in the scene from its data asset. The rig is instantiated first and its
 * transforms are mapped by name, then each mesh entry becomes a renderer bound to those bones, and
 * the animator controller and scale are set last. The playable path then puts physics components
 * on the parent's object, while the menu path chooses other materials and writes float properties
 * into them. No state is kept between calls. Nothing is rolled back on a throw, so whatever
 * already hangs under the parent is the caller's to destroy.
 */
#include "player/creation/character_data_config_extension.hpp"

#include "meta/model/configs/character_data_config.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/render/material.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "presentation/model/animation/animation_utilities.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/animation/skinned_model_component.hpp"
#include "ui/model/character_model_build_data.hpp"

namespace zarn::tubeway2 {

namespace {

// Callers get a reference and need no null check of their own; the exception names the rig's
// object so that the asset can be found.
plat::Animator& AnimatorOf(const RigComponent& rig) {
    plat::Animator* animator = rig.Animator();
    if (!animator)
        throw plat::InvalidOperationException(plat::format("The rig '{0}' has no animator", rig.owner().name()));
    return *animator;
}

// The rig under the parent with its bones, before the meshes go on.
RigComponent& InstantiateRig(const CharacterDataConfig& asset, plat::Transform& parent) {
    const RigComponent* rigTemplate = asset.RigComponent();
    if (!rigTemplate)
        throw plat::InvalidOperationException(plat::format("The character data '{0}' has no rig", asset.name()));
    // The engine comes from the parent, so a parent outside a scene is refused before anything has
    // been created.
    plat::Engine* engine = parent.engine();
    if (!engine) throw plat::InvalidOperationException("A character is built under an object in the scene");
    return engine->instantiate(*rigTemplate, &parent);
}

// The override copy and the rig scale, after the meshes.
void FinishRig(const CharacterDataConfig& asset, RigComponent& rig) {
    // Looked up even when there is neither an override nor a model, so a rig without an animator
    // fails here although it has no meshes.
    plat::Animator& animator = AnimatorOf(rig);
    if (const auto& overrides = asset.AnimatorOverrideController())
        animator.set_controller(AnimationUtilities::CreateAnimatorOverrideController(*overrides));
    // The scale goes on the animator's own transform; without a model that transform keeps the
    // scale it was instantiated with.
    if (const SkinnedModelComponent* model = asset.SkinnedModelComponent())
        animator.transform().set_local_scale(model->RigScale());
}

// Checked entry by entry inside the build loops: if the third entry lacks its mesh, the first two
// already have renderers when this throws.
const SkinnedRendererComponent& SkinnedMeshOf(const MeshEntry& entry) {
    const SkinnedRendererComponent* mesh = entry.SkinnedMesh();
    if (!mesh)
        throw plat::InvalidOperationException(plat::format("The mesh entry '{0}' has no skinned mesh", entry.Name()));
    return *mesh;
}

}  // namespace

CharacterDataConfigExtension::BuildResult CharacterDataConfigExtension::Build(const CharacterDataConfig& asset,
                                                                              plat::Transform& parent) {
    RigComponent& rig = InstantiateRig(asset, parent);
    // Taken before the first renderer is made, so the map holds just the transforms the rig came
    // with, and objects added for meshes cannot clash with bone names.
    const BoneMap bones = CollectBones(rig);
    if (const SkinnedModelComponent* model = asset.SkinnedModelComponent())
        for (const MeshEntry& entry : model->MeshEntries())
            InstantiateNewRenderer(rig, bones, SkinnedMeshOf(entry), entry.Materials(), entry.Name(),
                                   entry.AnimatorIsParent(), entry.Layer());
    FinishRig(asset, rig);

    BuildResult result;
    result.Rig = &rig;
    // The two flags are independent, so an asset may get one component, both or neither. Both go
    // on the parent's object, not on the rig, and a pointer left null tells the caller that the
    // component was not added.
    if (asset.AddCharacterContoller()) result.Controller = &AddCharacterController(parent.owner(), asset);
    if (asset.AddCharacterContollerCollider()) result.Collider = &AddCharacterControllerCollider(parent.owner(), asset);
    return result;
}

RigComponent& CharacterDataConfigExtension::BuildForMenu(const CharacterDataConfig& asset, plat::Transform& parent,
                                                         const CharacterModelBuildData* buildData) {
    RigComponent& rig = InstantiateRig(asset, parent);
    const BoneMap bones = CollectBones(rig);
    if (const SkinnedModelComponent* model = asset.SkinnedModelComponent()) {
        for (const MeshEntry& entry : model->MeshEntries()) {
            // The menu list replaces the normal one as a whole, not slot by slot: with three
            // normal materials and one menu material, the renderer is given a list of one.
            const auto& materials = entry.MaterialsMenu().empty() ? entry.Materials() : entry.MaterialsMenu();
            plat::SkinnedMeshRenderer& renderer = InstantiateNewRenderer(
                rig, bones, SkinnedMeshOf(entry), materials, entry.Name(), entry.AnimatorIsParent(), entry.Layer());
            // Every value is written to every non-null material of this renderer: two values and
            // three materials make six writes. If a name occurs twice in the data, the later value
            // stays.
            if (!buildData) continue;
            // The renderer's own copies: the shared material assets stay as authored.
            for (const CharacterModelBuildData::FloatMaterialData& data : buildData->FloatMaterialDatas)
                for (const std::shared_ptr<plat::Material>& material : renderer.materials())
                    if (material) material->set_float(data.Name, data.Value);
        }
    }
    FinishRig(asset, rig);
    return rig;
}

CharacterDataConfigExtension::BoneMap CharacterDataConfigExtension::CollectBones(const RigComponent& rig) {
    return RigBones::Collect(rig.transform());
}

plat::SkinnedMeshRenderer& CharacterDataConfigExtension::InstantiateNewRenderer(
    RigComponent& rig, const BoneMap& bones, const SkinnedRendererComponent& skinnedMesh,
    const std::vector<std::shared_ptr<plat::Material>>& materials, const std::string& name, bool animatorIsParent,
    const SingleLayer& layer) {
    plat::SkinnedMeshRenderer& renderer = RigBones::InstantiateNewRenderer(
        rig.transform(), &AnimatorOf(rig), bones, skinnedMesh, materials, name, animatorIsParent);
    // Index 0 leaves the renderer's object on the layer it already has.
    if (layer.LayerIndex() != 0) renderer.owner().set_layer(layer.LayerIndex());
    return renderer;
}

plat::CharacterController& CharacterDataConfigExtension::AddCharacterController(plat::SceneObject& object,
                                                                                const CharacterDataConfig& asset) {
    const CharacterControllerConfig& config = asset.CharacterControllerConfig();
    // An object without an engine gives -1, and so fails in the same way as an unknown layer name.
    // The check stands before add_component, so a failure leaves the object unchanged.
    const int layer = object.engine() ? object.engine()->layers().name_to_layer(asset.Layer()) : -1;
    if (layer < 0)
        throw plat::InvalidOperationException(plat::format(
            "The physics layer '{0}' of the character data '{1}' does not exist", asset.Layer(), asset.name()));
    auto& controller = object.add_component<plat::CharacterController>();
    controller.set_radius(config.Radius);
    controller.set_height(config.Height);
    controller.set_slope_limit(config.SlopeLimit);
    controller.set_step_offset(config.StepOffset);
    controller.set_skin_width(config.SkinWidth);
    controller.set_min_move_distance(config.MinMoveDistance);
    controller.set_center(config.Center);
    // Sets the layer of the object that carries the controller; the mesh objects take theirs from
    // their own entries.
    object.set_layer(layer);
    return controller;
}

RunnerCharacterControllerCollider& CharacterDataConfigExtension::AddCharacterControllerCollider(
    plat::SceneObject& object, const CharacterDataConfig& asset) {
    auto& collider = object.add_component<RunnerCharacterControllerCollider>();
    // Read straight from the asset rather than from a controller, so it also works when the asset
    // adds no controller.
    collider.SetBottomSafeHeight(asset.CharacterControllerConfig().BottomSafeHeight);
    return collider;
}

}  // namespace zarn::tubeway2
