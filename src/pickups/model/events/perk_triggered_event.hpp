#pragma once

#include "core/event/event_component.hpp"
#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Buffered on the entity whose perk fired; the perk run system forwards it to the run screen.
struct PerkTriggeredEvent {
    common::DataTag PerkDataTag{};
};

// The perk owner's buffer, got or added on demand and removed once forwarded.
using PerkTriggeredEvents = common::event::EventComponent<PerkTriggeredEvent>;

}  // namespace zarn::tubeway2
