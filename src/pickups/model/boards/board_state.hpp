#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The state of a board ride. Activated and Lost are markers of the frame a ride started or the
// board was lost to a hit; they are only ever stored as a ride's LastState.
enum class BoardState : std::int32_t { Charging = 0, Riding = 1, Activated = 2, Deactivated = 3, Lost = 4 };

}  // namespace zarn::tubeway2
