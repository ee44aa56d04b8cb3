#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "level/model/triggers/entity_destroyed_event_component.hpp"
#include "platform/engine/event.hpp"

namespace zarn::tubeway2 {

// Tells scene components that the entity made from its object was deleted (or lost its
// EntityDestroyedEventComponent): once per conversion, with the entity's id.
class EntityDestroyedEventListener final : public MonoProvider<EntityDestroyedEventComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
    void OnAutoReset();

    plat::EngineEvent<plat::ecs::Entity> OnDestroyed;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
};

}  // namespace zarn::tubeway2
