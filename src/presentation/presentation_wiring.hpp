#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The presentation's systems at their rows: themes, global shader values and the world bend; the
// animation of the player, of level objects and of animated scenery. Without a
// PlayerAnimationConfig or an FxConfig the player's animation system is left out with a warning.
void WirePresentation(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
