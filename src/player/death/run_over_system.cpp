/*
 * Picks the end-of-run timeline for each DeathEvent that RevivePromptSystem leaves alone; a
 * terminated death gets _terminateRun even when CanRevive is set.
 */
#include "player/death/run_over_system.hpp"

#include "player/model/events/death_event.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

void RunOverSystem::run(plat::ecs::Systems&) {
    for (const DeathEvent& death : _shared->Events.All<DeathEvent>()) {
        if (death.CanRevive && !death.Terminated) continue;
        _shared->TimelineEvents.Push(TimelineEvent::ForTag(death.Terminated ? _terminateRun : _finishRun));
    }
}

}  // namespace zarn::tubeway2
