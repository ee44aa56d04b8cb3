#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Where a timed motion is: running, in its last frame, or over.
enum class MotionState : std::int32_t {
    None = 0,
    Updating = 1,
    Finished = 2,
    Retired = 3,
};

}  // namespace zarn::tubeway2
