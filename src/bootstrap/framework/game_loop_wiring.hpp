#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The game loop's own systems at their rows: the game entity and the clock in the early group,
// and the state-change systems that move the game from state to state.
void WireGameLoop(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
