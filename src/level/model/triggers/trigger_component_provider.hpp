#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "level/model/triggers/trigger_component.hpp"

namespace zarn::tubeway2 {

// The pickup object goes back to the pool that spawned the content it belongs to.
class TriggerComponentProvider final : public MonoProvider<TriggerComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override {
        value.Pool = spawnPool;
        MonoProvider::Convert(entity, world, spawnPool);
    }
};

}  // namespace zarn::tubeway2
