#pragma once

namespace zarn::tubeway2 {

// Present on the player while the coin doubler runs.
struct PlayerCoinDoublerComponent {
    float DurationLeft = 0.0f;  // seconds
    float Duration = 0.0f;      // of the current activation
};

}  // namespace zarn::tubeway2
