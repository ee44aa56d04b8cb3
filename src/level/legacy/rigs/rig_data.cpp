/*
 * Resolves the rig and skinned model templates to the component at their root. Every failed step
 * gives null, so callers need to test only the one pointer.
 */
#include "level/legacy/rigs/rig_data.hpp"

#include "level/legacy/rigs/rig_component.hpp"
#include "level/legacy/rigs/skinned_model_component.hpp"
#include "level/legacy/rigs/skinned_model_data.hpp"
#include "platform/assets/builtin_assets.hpp"

namespace zarn::gamecore {

RigComponent* RigData::ModelRig() const { return _modelRig ? _modelRig->root_component<RigComponent>() : nullptr; }

SkinnedModelComponent* SkinnedModelData::SkinnedModel() const {
    return _skinnedModel ? _skinnedModel->root_component<SkinnedModelComponent>() : nullptr;
}

}  // namespace zarn::gamecore
