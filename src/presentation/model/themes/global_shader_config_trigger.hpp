#pragma once

#include "level/model/conversion/mono_event_provider.hpp"
#include "presentation/model/events/global_shader_config_override_event.hpp"

namespace zarn::tubeway2 {

// A level trigger that requests its authored shader override (or its end) once, when the
// player enters it.
class GlobalShaderConfigTrigger final : public MonoEventProvider<GlobalShaderConfigOverrideEvent> {};

}  // namespace zarn::tubeway2
