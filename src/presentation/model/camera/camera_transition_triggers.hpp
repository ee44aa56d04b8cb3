#pragma once

#include "level/model/conversion/mono_event_provider.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2 {

// Level triggers that switch a tagged camera on or off once, when the player enters them.
class CameraTransitionInTrigger final : public MonoEventProvider<CameraTransitionInEvent> {};
class CameraTransitionOutTrigger final : public MonoEventProvider<CameraTransitionOutEvent> {};

}  // namespace zarn::tubeway2
