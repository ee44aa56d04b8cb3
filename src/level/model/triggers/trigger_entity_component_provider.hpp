#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"

namespace zarn::tubeway2 {

// Links the trigger collider to the new entity, packed with its generation.
class TriggerEntityComponentProvider final : public MonoProvider<TriggerEntityComponent> {
public:
    // InvalidOperationException when the value names no live TriggerEntity.
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
