#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The player's and the guard's systems at their rows, the movement pipeline among them. Throws
// InvalidOperationException without a usable PlayerMovementConfig or without an AudioConfig.
void WirePlayer(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
