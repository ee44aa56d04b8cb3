#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"

namespace zarn::tubeway2 {

// A request, on the gameplay bus, to play (or stop) one middleware sound at an emitter.
struct AudioEvent {
    AudioEventReference Reference;
    common::DataTag EmitterType;
    common::DataTag StopEvent;  // stop rule of the sound; 0: none
    bool IsGrounded = false;    // the player was on the ground (coin pitch rule)
    std::vector<common::DataTag> Parameters;
    bool IsStop = false;
};

}  // namespace zarn::tubeway2
