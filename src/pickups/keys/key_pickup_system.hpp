/*
 * Stands between trigger detection and the crediting of keys: it selects touched key entities,
 * reads their worth and passes it on through the shared events, without touching any statistics
 * itself.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/keys/key_pickup_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Turns every touched key into a KeyPickedUp of its worth; keys ignore multipliers.
class KeyPickupSystem final : public common::EcsSystem<KeyPickupSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "KeyPickupSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    // All three components are required, so a key without TriggeredComponent is passed over.
    plat::ecs::InjectFilter<plat::ecs::Inc<KeyPickupComponent, TriggerComponent, TriggeredComponent>> _touched{this};
    plat::ecs::InjectPool<KeyPickupComponent> _keys{this};
};

}  // namespace zarn::tubeway2
