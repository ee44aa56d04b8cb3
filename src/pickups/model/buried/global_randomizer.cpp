/*
 * Forwards both overloads to the current engine's random source, looked up on each call, so the
 * class holds no state.
 */
#include "pickups/model/buried/global_randomizer.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

float GlobalRandomizer::Range(float min, float max) { return plat::Engine::current().random().range(min, max); }

std::int32_t GlobalRandomizer::Range(std::int32_t min, std::int32_t max) {
    return plat::Engine::current().random().range(min, max);
}

}  // namespace zarn::tubeway2
