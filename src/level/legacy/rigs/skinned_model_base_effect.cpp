/*
 * Builds a legacy character through loads that finish in callbacks: a model tag leads to a rig
 * template, and the model's meshes, controller, effects and scale are then put on a rig the caller
 * supplies. Callbacks hold the effect and the rig as handles and test them again, as either may be
 * destroyed while a load is under way; the container is captured as a bare pointer.
 * PostBuildEffects is a separate step that none of the others calls.
 */
#include "level/legacy/rigs/skinned_model_base_effect.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/rigs/cached_animator_controller_data.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "level/legacy/rigs/rig_data.hpp"
#include "level/legacy/rigs/skinned_model_component.hpp"
#include "level/legacy/rigs/skinned_model_data.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

namespace {

using Self = plat::Handle<SkinnedModelBaseEffect>;

// A component without an engine gets a zero step, so its effects still run.
float FrameTime(const plat::Component& c) {
    const plat::Engine* engine = c.engine();
    return engine ? engine->time().delta : 0.0f;
}

// Effects destroyed since the list was filled are skipped, and the rest keep their order.
void ApplyAll(const std::vector<plat::Handle<Effect>>& effects, DataContainer& data, float deltaTime) {
    for (const plat::Handle<Effect>& effect : effects)
        if (const Effect* e = effect.try_get()) e->Apply(data, deltaTime);
}

// A load without a result, a missing template and a root without the component all end in the same
// exception; the tag id serves only its message.
const SkinnedModelComponent& ModelOf(const SkinnedModelDataConfig* config, std::int32_t modelTagId) {
    const SkinnedModelComponent* model = config ? config->Value().SkinnedModel() : nullptr;
    if (!model)
        throw plat::InvalidOperationException(
            plat::format("The skinned model data of tag {0} has no SkinnedModelComponent template", modelTagId));
    return *model;
}

plat::Animator& AnimatorOf(const RigComponent& rig) {
    plat::Animator* animator = rig.Animator();
    if (!animator)
        throw plat::InvalidOperationException(plat::format("The rig '{0}' has no animator", rig.owner().name()));
    return *animator;
}

}  // namespace

SkinnedModelDataMapping& SkinnedModelBaseEffect::ModelMapping() const {
    if (!_skinnedModelMapping)
        throw plat::InvalidOperationException(plat::format("'{0}' has no skinned model mapping", owner().name()));
    return *_skinnedModelMapping;
}

RigDataMapping& SkinnedModelBaseEffect::RigMapping() const {
    if (!_rigMapping) throw plat::InvalidOperationException(plat::format("'{0}' has no rig mapping", owner().name()));
    return *_rigMapping;
}

void SkinnedModelBaseEffect::GetModelRigPrefab(std::int32_t modelTagId, DataContainer& data,
                                               std::function<void(RigComponent*)> onRig) const {
    // Called only for its check: a missing rig mapping throws to the caller here, before the model
    // load starts, and not later inside a callback.
    RigMapping();
    // The handle type is over a non-const effect, hence the cast; the callbacks still use the
    // effect only through a const pointer.
    const Self self(const_cast<SkinnedModelBaseEffect*>(this));
    DataContainer* container = &data;
    ModelMapping().Get(modelTagId, container,
                       [self, container, modelTagId, onRig](const SkinnedModelDataMapping::Handle& model) {
                           const SkinnedModelBaseEffect* effect = self.try_get();
                           // With the effect gone the chain ends here and onRig is not called, so
                           // a caller can't count on hearing back.
                           if (!effect) return;
                           const SkinnedModelDataConfig* config = model.result();
                           // The id is copied out while the model is still held. A load without a
                           // result gives 0, and the rig lookup goes ahead with that id.
                           const std::int32_t rigTag = config ? config->Value().RigTag().Id() : 0;
                           // The tag is all that is needed of the model: give it back first.
                           effect->ModelMapping().Release(modelTagId, model, container);
                           effect->RigMapping().Get(rigTag, container, [onRig](const RigDataMapping::Handle& rig) {
                               // A rig load without a result also arrives as null, so the callback
                               // can't tell it from a template that lacks the component.
                               if (onRig) onRig(rig.result() ? rig.result()->Value().ModelRig() : nullptr);
                           });
                       });
}

void SkinnedModelBaseEffect::CustomizeModelRig(RigComponent& rig, DataContainer& data, std::int32_t modelTagId,
                                               std::function<void()> onBuilt) const {
    const Self self(const_cast<SkinnedModelBaseEffect*>(this));
    const plat::Handle<RigComponent> rigHandle(rig);
    DataContainer* container = &data;
    ModelMapping().Get(
        modelTagId, container,
        [self, rigHandle, container, modelTagId, onBuilt](const SkinnedModelDataMapping::Handle& loaded) {
            const SkinnedModelBaseEffect* effect = self.try_get();
            RigComponent* rig = rigHandle.try_get();
            if (!effect || !rig) return;
            // The model and the animator are both looked up before the first mesh is added, so if
            // either is missing the rig is left unchanged.
            const SkinnedModelComponent& model = ModelOf(loaded.result(), modelTagId);
            plat::Animator& animator = AnimatorOf(*rig);
            for (const MeshEntry& entry : model.MeshEntries()) {
                const tubeway2::SkinnedRendererComponent* mesh = entry.SkinnedMesh();
                // Checked entry by entry: if the third entry has no mesh, the renderers of the
                // first two are already on the rig when this throws.
                if (!mesh)
                    throw plat::InvalidOperationException(
                        plat::format("The mesh entry '{0}' of the model '{1}' has no skinned mesh", entry.Name(),
                                     model.owner().name()));
                rig->AddRenderer(*mesh, entry.Materials(), entry.Name(), entry.AnimatorIsParent());
            }
            if (model.AnimationOverrideController()) animator.set_controller(model.AnimationOverrideController());
            // Read back from the animator after the override is set, so the cached value is the
            // controller in force whether or not the model brought one.
            container->Get<CachedAnimatorControllerData>(effect->_defaultAnimatorControllerDataTag.Id()).Value =
                animator.controller();
            // Build effects run once the renderers and the cached controller exist, and may rely
            // on both. The scale follows them, so the model's value replaces one an effect gave
            // the animator's transform.
            ApplyAll(model.BuildEffects(), *container, FrameTime(*effect));
            // The scale goes on the animator's transform, which need not be the rig's root.
            animator.transform().set_local_scale(model.RigScale());
            if (onBuilt) onBuilt();
        });
}

void SkinnedModelBaseEffect::ScaleModelRig(RigComponent& rig, DataContainer& data, const DataTag_Old& modelTag) const {
    const Self self(const_cast<SkinnedModelBaseEffect*>(this));
    const plat::Handle<RigComponent> rigHandle(rig);
    DataContainer* container = &data;
    const std::int32_t modelTagId = modelTag.Id();
    ModelMapping().Get(
        modelTagId, container, [self, rigHandle, container, modelTagId](const SkinnedModelDataMapping::Handle& loaded) {
            const SkinnedModelBaseEffect* effect = self.try_get();
            RigComponent* rig = rigHandle.try_get();
            // The scale is read before the release below, while the load still holds the model. A
            // destroyed rig skips only the scaling; the load is given back all the same.
            if (effect && rig)
                AnimatorOf(*rig).transform().set_local_scale(ModelOf(loaded.result(), modelTagId).RigScale());
            if (effect) effect->ModelMapping().Release(modelTagId, loaded, container);
        });
}

void SkinnedModelBaseEffect::PostBuildEffects(DataContainer& data) const {
    ApplyAll(_postBuildEffects, data, FrameTime(*this));
}

}  // namespace zarn::gamecore
