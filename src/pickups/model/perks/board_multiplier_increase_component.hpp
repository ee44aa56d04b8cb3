#pragma once

namespace zarn::tubeway2 {

// The board multiplier perk. The increase itself is already in the board config's multiplier;
// the marker only lets the perk be shown when a ride starts.
struct BoardMultiplierIncreaseComponent {};

}  // namespace zarn::tubeway2
