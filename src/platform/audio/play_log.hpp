#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_guid.hpp"

namespace plat::audio {

// One line of the middleware's play log, for tests: what happened to which instance, when (in
// unscaled seconds since the middleware was made) and on which bus.
struct PlayLogEntry {
    enum class Kind { Start, Stop, Pitch, Ended, Released };
    Kind kind = Kind::Start;
    std::uint64_t instance = 0;
    Guid event{};
    std::string event_name;
    std::string bus;
    double time = 0.0;
    float pitch = 1.0f;      // Pitch: the new value; else the instance's
    bool immediate = false;  // Stop: without fade-out
    bool audible = false;    // Start: the bus and its ancestors were unmuted with volume > 0
};

}  // namespace plat::audio
