#pragma once

namespace zarn::tubeway2 {

// The magnet-on-board perk's extra magnet length.
struct MagnetModifierComponent {
    float DurationIncrease = 0.0f;  // seconds
};

}  // namespace zarn::tubeway2
