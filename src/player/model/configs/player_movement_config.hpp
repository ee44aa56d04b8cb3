#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The player's movement: speeds, gravity, lanes and jumps. Its fields come with the subsystem that reads them.
class PlayerMovementConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
