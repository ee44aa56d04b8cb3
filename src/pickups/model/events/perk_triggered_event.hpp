#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Buffered on the entity whose perk fired.
struct PerkTriggeredEvent {
    common::DataTag PerkDataTag{};
};

}  // namespace zarn::tubeway2
