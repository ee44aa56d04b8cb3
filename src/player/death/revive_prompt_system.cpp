/*
 * Pushes the prompt timeline for each DeathEvent that can be revived and is not terminated,
 * exactly the events RunOverSystem skips.
 */
#include "player/death/revive_prompt_system.hpp"

#include "player/model/events/death_event.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

void RevivePromptSystem::run(plat::ecs::Systems&) {
    for (const DeathEvent& death : _shared->Events.All<DeathEvent>()) {
        if (death.CanRevive && !death.Terminated) _shared->TimelineEvents.Push(TimelineEvent::ForTag(_revivePrompt));
    }
}

}  // namespace zarn::tubeway2
