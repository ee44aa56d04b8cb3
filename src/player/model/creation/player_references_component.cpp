#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

void PlayerReferencesComponent::AutoReset() {
    // The items hang under the character: back to the pool before the object goes, so that
    // they are not destroyed with it.
    if (AttachedItems) {
        for (auto& [point, item] : *AttachedItems) {
            const plat::SceneObject* object = item.try_get();
            if (object && Pool) Pool->Despawn(*object);
        }
        AttachedItems->clear();
    }
    if (plat::SceneObject* object = SceneObject.try_get(); object && !object->is_destroy_pending()) object->destroy();
    SceneObject.reset();
    Transform.reset();
    Animator.reset();
}

}  // namespace zarn::tubeway2
