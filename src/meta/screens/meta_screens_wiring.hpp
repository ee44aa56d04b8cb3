#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The meta-game's screens at their rows: the reward screen, loaded once at the start.
void WireMetaScreens(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
