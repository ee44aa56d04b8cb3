#pragma once

#include <cstdint>

#include "platform/engine/object.hpp"

namespace plat {
class Animator;
}

namespace zarn::tubeway2 {

// A level object that animates on demand.
struct AnimatedComponent {
    plat::Handle<plat::Animator> Animator;
};

// The trigger an animated level object plays when asked without a trigger of its own.
struct AnimatedDefaultTriggerComponent {
    std::int32_t Hash = 0;
};

}  // namespace zarn::tubeway2
