/*
 * Pushes a DestroyTimelineEvent for each reviving player and removes Reviving, which ReviveSystem
 * also filters on, so this must run after it.
 */
#include "player/death/revive_clear_system.hpp"

#include "core/tags/data_tags.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"

namespace zarn::tubeway2 {

void ReviveClearSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _reviving) {
        _shared->TimelineEvents.Push(DestroyTimelineEvent{common::DataTags::Timelines::ReviveToRun});
        _revivingPool->del(e);
    }
}

}  // namespace zarn::tubeway2
