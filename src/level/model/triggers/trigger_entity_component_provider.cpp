/*
 * Links an entity and its trigger collider in both directions, writing the trigger's side last.
 */
#include "level/model/triggers/trigger_entity_component_provider.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

void TriggerEntityComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                             const std::shared_ptr<Pool>& spawnPool) {
    // Resolved before the base conversion, so a missing trigger throws before this call has
    // changed the world.
    TriggerEntity* trigger = value.TriggerEntity.try_get();
    if (!trigger)
        throw plat::InvalidOperationException("TriggerEntityComponentProvider on " + owner().name() +
                                              " has no TriggerEntity to link");
    MonoProvider::Convert(entity, world, spawnPool);
    trigger->Entity = world.pack(entity);
}

}  // namespace zarn::tubeway2
