/*
 * For each triggered entity, pushes its event if one is set, then deletes the event component
 * either way.
 */
#include "level/triggers/push_event_trigger_system.hpp"

namespace zarn::tubeway2 {

void PushEventTriggerSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _triggered) {
        if (const auto& event = _events->get(e).PushEvent) event->Push(*_shared);
        _events->del(e);
    }
}

}  // namespace zarn::tubeway2
