/*
 * Starts the magnet's pull on buried items whose motion is Finished, using the speed stored at
 * spawn. Players without a transform and items without an object are skipped.
 */
#include "pickups/buried/buried_revealed_items_update.hpp"

#include "pickups/magnet/magnetizable_exntension.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::tubeway2 {

void BuriedRevealedItemsUpdate::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        const plat::Transform* target = _references->get(player).Transform.try_get();
        if (!target) continue;
        for (const plat::ecs::Entity e : _rising) {
            if (_motions->get(e).State != MotionState::Finished) continue;
            plat::SceneObject* object = _triggers->get(e).PickupObject.try_get();
            if (!object) continue;
            MagnetizableComponent* pullable = _magnetizables->try_get(e);
            // BuriedItemSystem removed this component at spawn, so the first pass after the rise
            // adds it back; a pass that finds it present reuses it.
            if (!pullable) {
                pullable = &_magnetizables->add(e);
                const plat::Collider* collider = object->get_component_in_children<plat::Collider>(true);
                // An item without a collider gets a null handle and is still pulled.
                pullable->ColliderTransform = collider ? plat::Handle<plat::Transform>(collider->transform()) : nullptr;
            }
            MagnetizableExntension::SetMagnetized(*pullable, *target, object->transform(),
                                                  _items->get(e).MagnetizedSpeed);
        }
    }
}

}  // namespace zarn::tubeway2
