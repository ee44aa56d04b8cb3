/*
 * Reads each touched key and pushes one event for it, leaving the entity's components as they are.
 */
#include "pickups/keys/key_pickup_system.hpp"

#include "pickups/model/events/key_picked_up.hpp"

namespace zarn::tubeway2 {

void KeyPickupSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _touched) _shared->Events.Push(KeyPickedUp{_keys->get(e).KeyWorth});
}

}  // namespace zarn::tubeway2
