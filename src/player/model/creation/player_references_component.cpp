#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

void PlayerReferencesComponent::DespawnAttachedItems() {
    if (!AttachedItems) return;
    for (auto& [point, item] : *AttachedItems)
        if (const plat::SceneObject* object = item.try_get(); object && Pool) Pool->Despawn(*object);
    AttachedItems->clear();
}

void PlayerReferencesComponent::AutoReset() {
    // The items hang under the character: back to the pool before the object goes, so that
    // they are not destroyed with it.
    DespawnAttachedItems();
    if (plat::SceneObject* object = SceneObject.try_get(); object && !object->is_destroy_pending()) object->destroy();
    SceneObject.reset();
    Transform.reset();
    Animator.reset();
}

}  // namespace zarn::tubeway2
