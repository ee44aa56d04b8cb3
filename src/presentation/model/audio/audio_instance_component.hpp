#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/audio/event_instance.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"

namespace zarn::tubeway2 {

// One playing middleware sound, on an entity of its own. The music's keeps the empty reference
// and no stop rule.
struct AudioInstanceComponent {
    common::DataTag StopEvent{};
    AudioEventReference Reference;
    plat::audio::EventInstance Instance;
};

}  // namespace zarn::tubeway2
