#pragma once

#include "platform/base/random.hpp"

namespace plat {
class Component;
}

namespace zarn::tubeway2 {

// The engine's shared random generator, as the component's engine (or the current one) has it;
// without an engine, a generator of this process.
plat::GlobalRandom& SharedRandom(const plat::Component& component);

}  // namespace zarn::tubeway2
