#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The UI's systems at their rows: the UI system right after the game system.
void WireUI(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
