/*
 * Keeps the static list of affectors that a magnet can catch and moves those inside a shape over
 * to MagnetData, which pulls them to the target. Each carries a callback that adds its collider's
 * object to the pickups of the actor named by _actor. A caught affector is off the list until it
 * spawns again.
 */
#include "level/legacy/affectors/magnetizable_affector.hpp"

#include <algorithm>
#include <cstdint>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

namespace {

using List = std::vector<plat::Handle<MagnetizableAffector>>;

void Prune(List& list) {
    std::erase_if(list, [](const plat::Handle<MagnetizableAffector>& entry) { return !entry; });
}

}  // namespace

void MagnetizableAffector::Spawn() {
    const plat::Handle<MagnetizableAffector> self(this);
    Prune(_activeMagnetizableAffectors);
    if (std::find(_activeMagnetizableAffectors.begin(), _activeMagnetizableAffectors.end(), self) ==
        _activeMagnetizableAffectors.end())
        _activeMagnetizableAffectors.push_back(self);
}

void MagnetizableAffector::Despawn() {
    const plat::Handle<MagnetizableAffector> self(this);
    std::erase_if(_activeMagnetizableAffectors,
                  [&](const plat::Handle<MagnetizableAffector>& entry) { return entry == self || !entry; });
}

std::vector<MagnetizableAffector*> MagnetizableAffector::Active() {
    Prune(_activeMagnetizableAffectors);
    std::vector<MagnetizableAffector*> out;
    for (const auto& entry : _activeMagnetizableAffectors) out.push_back(entry.try_get());
    return out;
}

void MagnetizableAffector::Magnetize(MagnetData& magnetData, plat::Transform& target, const MagnetShape& shape,
                                     float speed) {
    const plat::Vec3 p = target.position();
    List& list = _activeMagnetizableAffectors;
    // Walked from the back so that erasing does not disturb what is still to come: in a list of
    // three, erasing index 1 moves only index 2, which was already visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        // Covers a list that got shorter by more than the current entry during the previous turn.
        if (i >= list.size()) continue;
        MagnetizableAffector* affector = list[i].try_get();
        if (!affector) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!shape.Evaluate(p, affector->transform().position())) continue;
        // Taken off at once, so a later Magnetize call does not add the same object to the magnet
        // data again.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // The callback captures the id by value and not the affector, which need not exist any
        // more when it runs.
        const std::int32_t actorId = affector->_actor.Id();
        magnetData.Add(affector->transform(), target, speed, 0.0f, [actorId](plat::Transform& arrived) {
            // An object that was switched off in the meantime is not collected, and neither is one
            // whose actor id is 0.
            if (!arrived.owner().active_in_hierarchy() || actorId == 0) return;
            const std::shared_ptr<gamecore::Actor> actor = gamecore::ActorContainer::Get(actorId);
            // The actor may have been unregistered since the catch; the pickup is then dropped.
            if (!actor) return;
            if (const plat::Collider* collider = arrived.owner().get_component_in_children<plat::Collider>())
                actor->Data().Get<PickupToProcessData>().Value.AddPickup(collider->owner());
        });
    }
}

void MagnetizableAffector::reflect(plat::TypeBuilder<MagnetizableAffector>& t) {
    t.field("_actor", &MagnetizableAffector::_actor);
}

}  // namespace zarn::runner
