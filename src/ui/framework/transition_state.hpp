#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Where a transition's cover stands.
enum class TransitionState : std::int32_t { Hidden = 0, WipingIn = 1, Shown = 2, WipingOut = 3 };

}  // namespace zarn::tubeway2
