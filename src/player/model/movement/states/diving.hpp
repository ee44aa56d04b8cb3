#pragma once

namespace zarn::tubeway2 {

// Present while the player dives towards the ground.
struct Diving {
    float Duration = 0.0f;
    float InitialVelocity = 0.0f;
};

}  // namespace zarn::tubeway2
