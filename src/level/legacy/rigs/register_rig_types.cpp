/*
 * Lists the authored fields of the rig, skinned model, animation effect and particle types, and
 * enters those types into the registry. The reflect functions are gathered here instead of beside
 * their classes, so a field added to a class also needs a line here to be listed. RegisterRigTypes
 * gives the types their names and hooks the four Check functions onto two components and two
 * config assets. Those checks look at one authored instance and append warnings; they leave the
 * problems list untouched.
 */
#include "level/legacy/rigs/register_rig_types.hpp"

#include <string>
#include <vector>

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/mapping/data_mapping_config.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"
#include "level/legacy/rigs/animation_bool_effect.hpp"
#include "level/legacy/rigs/animation_object_trigger_effect.hpp"
#include "level/legacy/rigs/particle_system_play_conditioned.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "level/legacy/rigs/rig_data.hpp"
#include "level/legacy/rigs/skinned_model_base_effect.hpp"
#include "level/legacy/rigs/skinned_model_component.hpp"
#include "level/legacy/rigs/skinned_model_data.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"

namespace zarn::gamecore {

namespace {

using Messages = std::vector<std::string>;

// A rule gets the instance as a plain Object, hence the cast; an instance of another type gives
// null and is passed over. An unset animator yields a single warning that names the owner, not a
// problem.
void CheckRig(const plat::Object& instance, Messages& /*problems*/, Messages& warnings) {
    const auto* rig = dynamic_cast<const RigComponent*>(&instance);
    if (rig && !rig->_animator.is_set())
        warnings.push_back(plat::format(
            "the legacy rig {0} has no animator: meshes under the animator cannot be made and its animation effects "
            "do nothing",
            rig->owner().name()));
}

void CheckModel(const plat::Object& instance, Messages& /*problems*/, Messages& warnings) {
    const auto* model = dynamic_cast<const SkinnedModelComponent*>(&instance);
    if (!model) return;
    // One warning for each entry without a mesh, so three entries with two unset give two
    // warnings, told apart by entry name. A model with no entries gives none.
    for (const MeshEntry& entry : model->MeshEntries())
        if (!entry._skinnedMesh.is_set())
            warnings.push_back(plat::format("the mesh entry '{0}' of the legacy model {1} has no skinned mesh",
                                            entry.Name(), model->owner().name()));
}

void CheckRigData(const plat::Object& instance, Messages& /*problems*/, Messages& warnings) {
    const auto* config = dynamic_cast<const RigDataConfig*>(&instance);
    // The order matters: the cast has to succeed before Value() is reached, and a missing
    // ModelRig() then brings the warning.
    if (config && !config->Value().ModelRig())
        warnings.push_back(
            plat::format("the rig data {0} names no template with a legacy RigComponent at its root", config->name()));
}

void CheckModelData(const plat::Object& instance, Messages& /*problems*/, Messages& warnings) {
    const auto* config = dynamic_cast<const SkinnedModelDataConfig*>(&instance);
    // Works as CheckRigData does, for the skinned model. Both config checks name the asset itself,
    // where the two component checks name the owner.
    if (config && !config->Value().SkinnedModel())
        warnings.push_back(
            plat::format("the skinned model data {0} names no template with a legacy SkinnedModelComponent at its root",
                         config->name()));
}

}  // namespace

// Each call pairs a string name with a member pointer. The two are independent: renaming the
// member leaves the string as it was, and swapping two pointers of the same type would still
// compile.
void RigComponent::AttachPoint::reflect(plat::TypeBuilder<AttachPoint>& t) {
    t.field("Tag", &AttachPoint::Tag).field("Transform", &AttachPoint::Transform);
}

void RigComponent::reflect(plat::TypeBuilder<RigComponent>& t) {
    t.field("_animator", &RigComponent::_animator)
        .field("_layerWeightSetter", &RigComponent::_layerWeightSetter)
        .field("_attachPoints", &RigComponent::_attachPoints)
        .field("_hasBones", &RigComponent::_hasBones);
}

void RigData::reflect(plat::TypeBuilder<RigData>& t) { t.field("_modelRig", &RigData::_modelRig); }

void SkinnedModelData::reflect(plat::TypeBuilder<SkinnedModelData>& t) {
    t.field("_rigTag", &SkinnedModelData::_rigTag).field("_skinnedModel", &SkinnedModelData::_skinnedModel);
}

void SkinnedModelComponent::MeshEntry::reflect(plat::TypeBuilder<MeshEntry>& t) {
    t.field("_skinnedMesh", &MeshEntry::_skinnedMesh)
        .field("_materials", &MeshEntry::_materials)
        .field("_name", &MeshEntry::_name)
        .field("_animatorIsParent", &MeshEntry::_animatorIsParent);
}

// MeshEntry has its own reflect above and is registered as a record, so this list names just the
// _meshEntries member and not what an entry holds.
void SkinnedModelComponent::reflect(plat::TypeBuilder<SkinnedModelComponent>& t) {
    t.field("_tag", &SkinnedModelComponent::_tag)
        .field("_modelRigTag", &SkinnedModelComponent::_modelRigTag)
        .field("_animatorOverrideController", &SkinnedModelComponent::_animatorOverrideController)
        .field("_meshEntries", &SkinnedModelComponent::_meshEntries)
        .field("_buildEffects", &SkinnedModelComponent::_buildEffects)
        .field("_rigScale", &SkinnedModelComponent::_rigScale);
}

void SkinnedModelBaseEffect::reflect(plat::TypeBuilder<SkinnedModelBaseEffect>& t) {
    t.field("_skinnedModelMapping", &SkinnedModelBaseEffect::_skinnedModelMapping)
        .field("_rigMapping", &SkinnedModelBaseEffect::_rigMapping)
        .field("_defaultAnimatorControllerDataTag", &SkinnedModelBaseEffect::_defaultAnimatorControllerDataTag)
        .field("_postBuildEffects", &SkinnedModelBaseEffect::_postBuildEffects);
}

void AnimationBoolEffect::reflect(plat::TypeBuilder<AnimationBoolEffect>& t) {
    t.field("_triggerName", &AnimationBoolEffect::_triggerName).field("_state", &AnimationBoolEffect::_state);
}

void AnimationObjectTriggerEffect::reflect(plat::TypeBuilder<AnimationObjectTriggerEffect>& t) {
    t.field("_triggerName", &AnimationObjectTriggerEffect::_triggerName)
        .field("_triggerObject", &AnimationObjectTriggerEffect::_triggerObject);
}

void ParticleSystemPlayConditioned::reflect(plat::TypeBuilder<ParticleSystemPlayConditioned>& t) {
    t.field("_particleSystem", &ParticleSystemPlayConditioned::_particleSystem)
        .field("_actorTag", &ParticleSystemPlayConditioned::_actorTag)
        .field("_conditions", &ParticleSystemPlayConditioned::_conditions)
        .field("_useEnable", &ParticleSystemPlayConditioned::_useEnable)
        .field("_state", &ParticleSystemPlayConditioned::_state);
}

// Just the two fields this class adds. The five inherited ones are listed by the base's reflect,
// and the base is named at registration.
void ParticleSystemPlayDistanceConditioned::reflect(plat::TypeBuilder<ParticleSystemPlayDistanceConditioned>& t) {
    t.field("_offset", &ParticleSystemPlayDistanceConditioned::_offset)
        .field("_distance", &ParticleSystemPlayDistanceConditioned::_distance);
}

// Runs inside register_types once Effect is registered, because the three effects registered below
// name it as their base.
void RegisterRigTypes(plat::TypeRegistry& registry) {
    // The game has its own RigComponent, SkinnedModelComponent and MeshEntry: these go by their
    // qualified names.
    registry.record<RigComponent::AttachPoint>("ZARN.GameCore.RigComponent.AttachPoint");
    // The check is attached to the result of the registration call; without the assignment the rig
    // would still register, but CheckRig would not be hooked to it.
    registry.component<RigComponent>("ZARN.GameCore.RigComponent").content_rule = &CheckRig;
    // Rig data comes as a set of three: the RigData record with the fields, a RigDataConfig asset
    // that holds one, and a RigDataMapping asset. The skinned model data below repeats the
    // pattern.
    registry.record<RigData>("ZARN.GameCore.RigData");
    registry.asset<RigDataConfig, MappedDataConfig>("ZARN.GameCore.RigDataConfig").content_rule = &CheckRigData;
    registry.asset<RigDataMapping, DataMappingConfig>("ZARN.GameCore.RigDataMapping");
    registry.record<MeshEntry>("ZARN.GameCore.MeshEntry");
    registry.component<SkinnedModelComponent>("ZARN.GameCore.SkinnedModelComponent").content_rule = &CheckModel;
    registry.record<SkinnedModelData>("ZARN.GameCore.SkinnedModelData");
    registry.asset<SkinnedModelDataConfig, MappedDataConfig>("ZARN.GameCore.SkinnedModelDataConfig").content_rule =
        &CheckModelData;
    registry.asset<SkinnedModelDataMapping, DataMappingConfig>("ZARN.GameCore.SkinnedModelDataMapping");
    registry.component<SkinnedModelBaseEffect, Effect>("ZARN.GameCore.SkinnedModelBaseEffect");
    registry.component<AnimationBoolEffect, Effect>("ZARN.GameCore.AnimationBoolEffect");
    registry.component<AnimationObjectTriggerEffect, Effect>("ZARN.GameCore.AnimationObjectTriggerEffect");
    registry.component<ParticleSystemPlayConditioned>("ZARN.GameCore.ParticleSystemPlayConditioned");
    // Names its direct base, whose own row comes just before.
    registry.component<ParticleSystemPlayDistanceConditioned, ParticleSystemPlayConditioned>(
        "ZARN.GameCore.ParticleSystemPlayDistanceConditioned");
}

}  // namespace zarn::gamecore
