#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The player's animation. Its fields come with the subsystem that reads them.
class PlayerAnimationConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
