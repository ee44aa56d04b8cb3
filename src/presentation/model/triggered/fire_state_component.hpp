#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A triggered level object's firing: Fired for the frame an interaction fires it, then Retired.
enum class FireState : std::int32_t { None = 0, Fired = 1, Retired = 2 };

struct FireStateComponent {
    FireState State = FireState::None;
};

}  // namespace zarn::tubeway2
