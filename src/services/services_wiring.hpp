#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The analytics systems of the home and run states at their rows; the run's needs the game's
// ReviveConfig and is left out without one, as the death flow is.
void WireServices(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
