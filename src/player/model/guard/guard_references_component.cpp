/*
 * Destroys the guard's root object unless that is already pending, then clears the handles; an
 * empty component passes through unchanged.
 */
#include "player/model/guard/guard_references_component.hpp"

namespace zarn::tubeway2 {

void GuardReferencesComponent::AutoReset() {
    if (plat::SceneObject* object = Root.try_get(); object && !object->is_destroy_pending()) object->destroy();
    Root.reset();
    Transform.reset();
    RigTransform.reset();
    Animator.reset();
}

}  // namespace zarn::tubeway2
