#pragma once

#include <span>

#include "core/tags/data_tag.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"

namespace zarn::tubeway2 {

// A request, on the gameplay bus, to play (or stop) one middleware sound at an emitter.
struct AudioEvent {
    AudioEventReference Reference;
    common::DataTag EmitterType;
    common::DataTag StopEvent;  // stop rule of the sound; 0: none
    bool IsGrounded = false;    // the player was on the ground (coin pitch rule)
    // Flags of the sound. A view of the authored list of the effect object the event was made of
    // (effect objects outlive every event), so making an event allocates nothing.
    std::span<const common::DataTag> Parameters;
    bool IsStop = false;
};

}  // namespace zarn::tubeway2
