/*
 * Declares a system that carries a bounce counter from a triggered object into the shared RunData.
 * RunDataSystem::init seeds the same field from the profile, and that value stands until a counter
 * is triggered.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/run_data/bounced_times_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// A triggered bounce-counter object overwrites the run's lifetime bounce count.
class BouncedTimesSystem final : public common::EcsSystem<BouncedTimesSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BouncedTimesSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    // All three components must be present, so an untriggered counter changes nothing.
    plat::ecs::InjectFilter<plat::ecs::Inc<BouncedTimesComponent, TriggerComponent, TriggeredComponent>> _triggered{
        this};
    plat::ecs::InjectPool<BouncedTimesComponent> _bounced{this};
};

}  // namespace zarn::tubeway2
