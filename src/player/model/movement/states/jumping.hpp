#pragma once

namespace zarn::tubeway2 {

// Present while the player is in a jump; Duration counts seconds since take-off.
struct Jumping {
    float Duration = 0.0f;
    float InitialVelocity = 0.0f;
};

}  // namespace zarn::tubeway2
