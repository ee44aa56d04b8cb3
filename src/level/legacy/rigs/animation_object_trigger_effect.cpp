/*
 * Fires a trigger on one animator at or under the referenced object.
 */
#include "level/legacy/rigs/animation_object_trigger_effect.hpp"

#include "platform/anim/animator.hpp"

namespace zarn::gamecore {

void AnimationObjectTriggerEffect::Apply(DataContainer& /*data*/, float /*deltaTime*/) const {
    plat::SceneObject* object = _triggerObject.try_get();
    if (!object) return;
    for (plat::Animator* animator : object->get_components_in_children<plat::Animator>(false)) {
        // An inactive animator is skipped and the search goes on; the return below stops after one
        // trigger.
        if (!animator->is_active_and_enabled()) continue;
        animator->set_trigger(_triggerName);
        return;
    }
}

}  // namespace zarn::gamecore
