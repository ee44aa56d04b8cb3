#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// Present while the player moves back to the last checkpoint at Speed; TotalDuration is the
// straight-line distance divided by that speed.
struct Rewinding {
    plat::Vec3 Destination{0.0f};
    float Speed = 0.0f;
    float Duration = 0.0f;
    float TotalDuration = 0.0f;
};

}  // namespace zarn::tubeway2
