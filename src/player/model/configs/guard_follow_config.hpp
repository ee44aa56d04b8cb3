#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// How the guard follows the player. Its fields come with the subsystem that reads them.
class GuardFollowConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
