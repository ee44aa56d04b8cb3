#pragma once

#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// On the player while it is on a bounce tarp: a dive landing then bounces high.
struct PlayerOnTarpBounceComponent {
    plat::ecs::PackedEntity Tarp;
};

}  // namespace zarn::tubeway2
