#pragma once

#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// On the player while it is on a tarp it runs over.
struct PlayerOnTarpInteractionComponent {
    plat::ecs::PackedEntity Tarp;
};

}  // namespace zarn::tubeway2
