#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// Track generation's systems at their rows, with the one level generator that Home and Run
// share.
void WireLevel(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
