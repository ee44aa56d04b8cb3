#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The profile's systems at their rows: the saves at home and after a run.
void WireMeta(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
