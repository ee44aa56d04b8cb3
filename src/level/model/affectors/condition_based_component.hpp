#pragma once

#include <cstdint>
#include <vector>

#include "level/model/affectors/conditioned_event.hpp"

namespace zarn::tubeway2 {

// The entity of a spawned condition-based affector: which of its events fired last.
struct ConditionBasedComponent {
    // -1: none yet.
    std::int32_t LastSucceeded = -1;
    // The affector's own list, not a copy; read only while Affector is alive.
    std::vector<ConditionedEvent>* ConditionedEvents = nullptr;
    plat::Handle<plat::Component> Affector;
};

}  // namespace zarn::tubeway2
