/*
 * Looks for a generator in three places in turn, ending with a function-local static, so calls
 * made without an engine continue one common sequence.
 */
#include "presentation/animation/shared_random.hpp"

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

plat::GlobalRandom& SharedRandom(const plat::Component& component) {
    if (plat::Engine* engine = component.engine()) return engine->random();
    if (plat::Engine* engine = plat::Engine::try_current()) return engine->random();
    static plat::GlobalRandom fallback;
    return fallback;
}

}  // namespace zarn::tubeway2
