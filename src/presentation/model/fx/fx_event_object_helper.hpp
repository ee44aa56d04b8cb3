#pragma once

#include "presentation/model/audio/audio_event.hpp"

namespace zarn::common::event {
class Events;
}

namespace zarn::tubeway2 {

class FxEventObject;

namespace FxEventObjectHelper {

// The play request for the effect's audio event; isGrounded picks the grounded variant.
AudioEvent ToAudioEvent(const FxEventObject& eventObject, bool isGrounded);
// Pushes that play request onto the bus; no effect object: silent.
void PushAudioEvent(common::event::Events& bus, const FxEventObject* eventObject, bool isGrounded);

}  // namespace FxEventObjectHelper

}  // namespace zarn::tubeway2
