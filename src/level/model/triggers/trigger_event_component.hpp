#pragma once

#include <memory>

#include "level/model/triggers/i_push_event.hpp"

namespace zarn::tubeway2 {

// The event pushed once when the entity is triggered.
struct TriggerEventComponent {
    std::shared_ptr<const IPushEvent> PushEvent;
};

}  // namespace zarn::tubeway2
