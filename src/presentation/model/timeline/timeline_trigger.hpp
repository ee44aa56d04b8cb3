#pragma once

#include "level/model/conversion/mono_event_provider.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

// A level trigger that requests its authored timeline once, when the player enters it.
class TimelineTrigger final : public MonoEventProvider<TimelineEvent> {};

}  // namespace zarn::tubeway2
