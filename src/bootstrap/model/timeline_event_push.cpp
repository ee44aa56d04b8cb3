#include "bootstrap/model/shared_data.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

// Lives beside the shared record rather than with the timeline system: the player and the
// screens push timeline requests too, and they link only the models.
void TimelineEvent::Push(SharedData& sharedData) const { sharedData.TimelineEvents.Push(*this); }

}  // namespace zarn::tubeway2
