#include "level/model/triggers/entity_destroyed_event_listener.hpp"

namespace zarn::tubeway2 {

void EntityDestroyedEventListener::Convert(plat::ecs::Entity converted, plat::ecs::World& world,
                                           const std::shared_ptr<Pool>& spawnPool) {
    entity = converted;
    // The entity may outlive this component; a gone listener is not called.
    value.Callback = [self = plat::Handle<EntityDestroyedEventListener>(this)] {
        if (EntityDestroyedEventListener* listener = self.try_get()) listener->OnAutoReset();
    };
    MonoProvider::Convert(converted, world, spawnPool);
}

void EntityDestroyedEventListener::OnAutoReset() { OnDestroyed.invoke(entity); }

}  // namespace zarn::tubeway2
