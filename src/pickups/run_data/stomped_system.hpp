/*
 * Declares a system that carries a stomp counter from a triggered object into the shared RunData.
 * RunDataSystem::init seeds the same field from the profile, and that value stands until a counter
 * is triggered.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/run_data/stomped_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// A triggered stomp-counter object overwrites the run's lifetime stomp count.
class StompedSystem final : public common::EcsSystem<StompedSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "StompedSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    // Without all three components an object is not visited and the count stays.
    plat::ecs::InjectFilter<plat::ecs::Inc<StompedComponent, TriggerComponent, TriggeredComponent>> _triggered{this};
    plat::ecs::InjectPool<StompedComponent> _stomped{this};
};

}  // namespace zarn::tubeway2
