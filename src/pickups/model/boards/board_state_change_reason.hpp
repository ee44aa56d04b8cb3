#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Why a board ride changed state.
enum class BoardStateChangeReason : std::int32_t { Activated = 0, Collision = 1, EnergyEmpty = 2 };

}  // namespace zarn::tubeway2
