/*
 * Finds the rig's animator through the actor's data and sets one bool on it.
 */
#include "level/legacy/rigs/animation_bool_effect.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "platform/anim/animator.hpp"

namespace zarn::gamecore {

void AnimationBoolEffect::Apply(DataContainer& data, float /*deltaTime*/) const {
    const RigComponentData* rigData = data.Find<RigComponentData>(-1);
    // The data entry, the rig and the animator can each be null, and each is tested in turn.
    const RigComponent* rig = rigData ? rigData->Value.try_get() : nullptr;
    if (plat::Animator* animator = rig ? rig->Animator() : nullptr) animator->set_bool(_triggerName, _state);
}

}  // namespace zarn::gamecore
