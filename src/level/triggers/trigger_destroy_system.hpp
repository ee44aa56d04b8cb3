#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/destroy_trigger_component.hpp"
#include "level/model/triggers/late_triggered_component.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Deletes the triggered entities marked for destruction; the trigger component's reset returns
// their pickup objects to the pool. An entity triggered late in the previous frame is kept for
// one more frame (its late marker goes), so its pickup is credited before it is deleted.
class TriggerDestroySystem final : public common::EcsSystem<TriggerDestroySystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TriggerDestroySystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerComponent, TriggeredComponent, DestroyTriggerComponent>> _triggered{
        this};
    plat::ecs::InjectPool<LateTriggeredComponent> _late{this};
};

}  // namespace zarn::tubeway2
