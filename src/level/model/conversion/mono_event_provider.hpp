#pragma once

#include <concepts>
#include <memory>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "level/model/conversion/mono_provider.hpp"
#include "level/model/triggers/i_push_event.hpp"
#include "level/model/triggers/trigger_event_component.hpp"

namespace zarn::tubeway2 {

// A provider of a push event: besides the event as a component, the entity gets a
// TriggerEventComponent holding a copy of the event, pushed when the entity is triggered.
template <class T>
    requires std::derived_from<T, IPushEvent>
class MonoEventProvider : public MonoProvider<T> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override {
        MonoProvider<T>::Convert(entity, world, spawnPool);
        common::EcsPoolExtensions::GetOrAdd(world.pool<TriggerEventComponent>(), entity).PushEvent =
            std::make_shared<const T>(this->value);
    }
};

}  // namespace zarn::tubeway2
