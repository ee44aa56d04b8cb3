#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The player asked to ride a board; Entity is the player entity.
struct TryActivateBoardEvent {
    std::int32_t Entity = 0;
};

}  // namespace zarn::tubeway2
