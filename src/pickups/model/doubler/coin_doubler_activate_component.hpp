#pragma once

namespace zarn::tubeway2 {

// Request on the player: start or restart the coin doubler.
struct CoinDoublerActivateComponent {};

}  // namespace zarn::tubeway2
