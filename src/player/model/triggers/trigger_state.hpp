#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// How the player's capsule stands to a trigger in a fixed step (bit values).
enum class TriggerState : std::int32_t { None = 0, Entered = 1, Stayed = 2, Exited = 4 };

// The mask of the states in which the capsule touches the trigger.
inline constexpr TriggerState TouchingTriggerStates = static_cast<TriggerState>(
    static_cast<std::int32_t>(TriggerState::Entered) | static_cast<std::int32_t>(TriggerState::Stayed));

}  // namespace zarn::tubeway2
