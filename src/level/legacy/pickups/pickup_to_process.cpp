/*
 * Collects the objects hit by a raycast into a fixed-capacity list that travels in the data
 * container. PreparePickupArrayEffect reads the raycast result and appends each live collider's
 * owner through AddPickup.
 */
#include "level/legacy/pickups/pickup_to_process.hpp"

#include <string>

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "platform/base/errors.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

void PickupToProcess::AddPickup(plat::SceneObject& object) {
    if (PickupObjects.empty()) PickupObjects.resize(Capacity);
    // Checked before the write, so a refused add changes neither slots nor count. At count 99 the
    // last slot is filled; at 100 the call throws.
    if (PickupCount < 0 || PickupCount >= Capacity)
        throw plat::IndexOutOfRangeException("PickupToProcess holds " + std::to_string(Capacity) + " pickups; " +
                                             object.name() + " was not added (PickupCount " +
                                             std::to_string(PickupCount) + ")");
    PickupObjects[static_cast<std::size_t>(PickupCount)] = plat::Handle<plat::SceneObject>(object);
    ++PickupCount;
}

void PreparePickupArrayEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    PickupToProcess& pickups = data.Get<PickupToProcessData>().Value;
    const RaycastResult& result = data.Get<RaycastEffect::RaycastResultData>().Value;
    // Both limits apply, as HitCount and the vector's size are separate values. An object hit
    // through two colliders is added twice.
    for (int i = 0; i < result.HitCount && i < static_cast<int>(result.Colliders.size()); ++i)
        if (plat::Collider* collider = result.Colliders[static_cast<std::size_t>(i)].try_get())
            pickups.AddPickup(collider->owner());
}

}  // namespace zarn::runner
