#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The magnet power-up. Its fields come with the subsystem that reads them.
class MagnetPickupConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
