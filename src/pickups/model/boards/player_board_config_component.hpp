#pragma once

namespace zarn::tubeway2 {

// The player's board tuning for the run.
struct PlayerBoardConfigComponent {
    // How much a ride raises the run's additive score multiplier.
    float Multiplier = 0.0f;
};

}  // namespace zarn::tubeway2
