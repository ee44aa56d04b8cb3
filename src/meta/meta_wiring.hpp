#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The meta-game's systems at their rows: the profile's saves at home and after a run, and the
// score ladder's opening after a run that reached a new step.
void WireMeta(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
