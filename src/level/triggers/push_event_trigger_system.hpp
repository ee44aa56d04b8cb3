#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "level/model/triggers/trigger_event_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Pushes the event of each triggered entity once: the event component goes with the push, so
// staying in the volume pushes nothing more.
class PushEventTriggerSystem final : public common::EcsSystem<PushEventTriggerSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PushEventTriggerSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerEntityComponent, TriggeredComponent, TriggerEventComponent>>
        _triggered{this};
    plat::ecs::InjectPool<TriggerEventComponent> _events{this};
};

}  // namespace zarn::tubeway2
