/*
 * Handles the frame's attach and detach requests for every player, then strips all items if a
 * death event is present. Deaths come last, so an item attached in the same frame is removed too.
 * AttachedItems maps an attach point to a handle of the pooled item hanging there; it is created
 * when first needed.
 */
#include "player/attached/player_attached_items_system.hpp"

#include "platform/engine/scene_object.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/model/animation/rig_component.hpp"

namespace zarn::tubeway2 {

void PlayerAttachedItemsSystem::run(plat::ecs::Systems&) {
    for (const AttachItemEvent& event : _shared->Events.All<AttachItemEvent>()) {
        for (const plat::ecs::Entity e : _players) {
            PlayerReferencesComponent& references = _references->get(e);
            if (event.Attach) Attach(references, event);
            else DestroyAttached(references, event);
        }
    }
    // Once is enough however many deaths the frame has: the first empties the map.
    if (_shared->Events.All<DeathEvent>().Count() > 0)
        for (const plat::ecs::Entity e : _players) DetachItems(_references->get(e));
}

void PlayerAttachedItemsSystem::DestroyAttached(PlayerReferencesComponent& references, const AttachItemEvent& event) {
    if (!references.AttachedItems) return;
    const auto it = references.AttachedItems->find(event.AttachPoint);
    if (it == references.AttachedItems->end()) return;
    // The handle may no longer resolve; then there is nothing to return and only the entry is
    // cleared.
    if (const plat::SceneObject* item = it->second.try_get(); item && references.Pool) references.Pool->Despawn(*item);
    // The key stays with an empty handle, so a repeated request finds nothing to despawn.
    it->second.reset();
}

void PlayerAttachedItemsSystem::DetachItems(PlayerReferencesComponent& references) {
    references.DespawnAttachedItems();
}

void PlayerAttachedItemsSystem::Attach(PlayerReferencesComponent& references, const AttachItemEvent& event) {
    // Comes before the checks, so even a dropped request frees the point, and a point holds one
    // item at most.
    DestroyAttached(references, event);
    // Nothing to spawn from, or nowhere to hang it: the request is dropped.
    if (!event.Item || !references.Pool) return;
    RigComponent* rig = references.RigComponent.try_get();
    plat::Transform* point = rig ? rig->GetAttachPoint(event.AttachPoint) : nullptr;
    if (!point) return;

    // Spawned only once the point is known, so a failed lookup leaves no stray item.
    plat::SceneObject& instance = references.Pool->Spawn(*event.Item);
    if (!references.AttachedItems) references.AttachedItems.emplace();
    (*references.AttachedItems)[event.AttachPoint] = plat::Handle<plat::SceneObject>(instance);
    plat::Transform& transform = instance.transform();
    transform.set_parent(point, false);
    // Clears whatever offset the item had, so it sits exactly on the point.
    transform.set_local_position(plat::Vec3(0.0f));
    transform.set_local_euler_angles(plat::Vec3(0.0f));
    transform.set_local_scale(plat::Vec3(1.0f));
}

}  // namespace zarn::tubeway2
