/*
 * Adds the debug systems to the game's wiring, with the sampler in table R at "7".
 */
#include "debug/debug_wiring.hpp"

#include <memory>

#include "debug/systems/fps_sampler_system.hpp"

namespace zarn::tubeway2 {

void WireDebug(GameWiring& wiring, const GameWiringContext&) {
    using enum WiringTable;
    wiring.Add(R, "7", std::make_shared<FPSSamplerSystem>());
}

}  // namespace zarn::tubeway2
