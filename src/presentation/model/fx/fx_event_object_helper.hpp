#pragma once

#include "presentation/model/audio/audio_event.hpp"

namespace zarn::tubeway2 {

class FxEventObject;

namespace FxEventObjectHelper {

// The play request for the effect's audio event; isGrounded picks the grounded variant.
AudioEvent ToAudioEvent(const FxEventObject& eventObject, bool isGrounded);

}  // namespace FxEventObjectHelper

}  // namespace zarn::tubeway2
