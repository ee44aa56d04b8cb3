#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Where the player's board charge stands.
enum class ChargeState : std::int32_t { Charging = 0, Full = 1, Draining = 2, Disabled = 3 };

}  // namespace zarn::tubeway2
