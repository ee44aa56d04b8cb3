#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// How the player's capsule stands to a trigger in a fixed step (bit values).
enum class TriggerState : std::int32_t { None = 0, Entered = 1, Stayed = 2, Exited = 4 };

}  // namespace zarn::tubeway2
