#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// Revive prices and timings. Its fields come with the subsystem that reads them.
class ReviveConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
