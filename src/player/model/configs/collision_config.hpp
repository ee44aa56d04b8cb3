#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The player's collision geometry and classification. Its fields come with the subsystem that reads them.
class CollisionConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
