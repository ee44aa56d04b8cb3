#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The presentation's systems at their rows of the wiring tables.
void WirePresentation(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
