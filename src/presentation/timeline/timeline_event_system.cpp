/*
 * On init, pushes one request for the stored tag onto the shared timeline bus.
 */
#include "presentation/timeline/timeline_event_system.hpp"

#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

void TimelineEventSystem::init(plat::ecs::Systems&) { _shared->TimelineEvents.Push(TimelineEvent::ForTag(_tag)); }

}  // namespace zarn::tubeway2
