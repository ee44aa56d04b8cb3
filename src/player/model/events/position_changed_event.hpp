#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// How far the player's movement shifted the world this step.
struct PositionChangedEvent {
    plat::Vec3 PositionOffset{};
};

}  // namespace zarn::tubeway2
