#pragma once

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"

namespace zarn::tubeway2 {

// The debug subsystem's systems at their rows: today the frame-rate sampler, which runs in
// every configuration.
void WireDebug(GameWiring& wiring, const GameWiringContext& context);

}  // namespace zarn::tubeway2
