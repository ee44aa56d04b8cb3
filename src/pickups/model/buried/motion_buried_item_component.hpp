#pragma once

namespace zarn::tubeway2 {

// On a pickup rising out of a dug-up patch: the speed of its pull to the player once risen.
struct MotionBuriedItemComponent {
    float MagnetizedSpeed = 0.0f;  // world units per second
};

}  // namespace zarn::tubeway2
