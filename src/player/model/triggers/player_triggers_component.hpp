#pragma once

#include "core/ecs/ecs_packed_entity_mapping.hpp"
#include "player/model/triggers/trigger_state.hpp"

namespace zarn::tubeway2 {

// The trigger entities the player's capsule touches, in the order they were first met.
struct PlayerTriggersComponent {
    common::EcsPackedEntityMapping<TriggerState> Entities;
};

}  // namespace zarn::tubeway2
