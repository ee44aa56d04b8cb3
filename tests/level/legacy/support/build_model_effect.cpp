/*
 * Runs the model build as a chain of two callbacks, each of which looks the effect up again
 * through a handle and does nothing once it is gone.
 */
#include "level/legacy/support/build_model_effect.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore::testing {

void BuildModelEffect::Apply(DataContainer& data, float /*deltaTime*/) const {
    const plat::Handle<BuildModelEffect> self(const_cast<BuildModelEffect*>(this));
    // Captured as a plain pointer, so the container must outlive both callbacks.
    DataContainer* container = &data;
    const std::int32_t modelTag = _modelTag.Id();
    GetModelRigPrefab(modelTag, data, [self, container, modelTag](RigComponent* prefab) {
        const BuildModelEffect* effect = self.try_get();
        plat::SceneObject* parent = container->Get<SceneObjectData>().Value.try_get();
        if (!effect || !prefab || !parent || !parent->engine()) return;
        RigComponent& rig = parent->engine()->instantiate(*prefab, &parent->transform());
        // Stored before the model is customised, so the entry already names the new rig when the
        // post-build effects are applied.
        container->Get<RigComponentData>().Value = rig;
        effect->CustomizeModelRig(rig, *container, modelTag, [self, container] {
            if (const BuildModelEffect* built = self.try_get()) built->PostBuildEffects(*container);
        });
    });
}

void BuildModelEffect::reflect(plat::TypeBuilder<BuildModelEffect>& t) {
    t.field("_modelTag", &BuildModelEffect::_modelTag);
}

}  // namespace zarn::gamecore::testing
