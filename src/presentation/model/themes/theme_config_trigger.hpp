#pragma once

#include "level/model/conversion/mono_event_provider.hpp"
#include "presentation/model/events/theme_config_changing_event.hpp"

namespace zarn::tubeway2 {

// A level trigger that requests its authored theme change once, when the player enters it.
class ThemeConfigTrigger final : public MonoEventProvider<ThemeConfigChangingEvent> {};

}  // namespace zarn::tubeway2
