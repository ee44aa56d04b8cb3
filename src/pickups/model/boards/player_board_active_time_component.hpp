#pragma once

namespace zarn::tubeway2 {

// When the player's current or last board ride started; added at the first ride and kept.
struct PlayerBoardActiveTimeComponent {
    float ActivationTime = 0.0f;  // seconds of the shared game time
};

}  // namespace zarn::tubeway2
