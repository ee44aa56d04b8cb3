#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// Touch gesture thresholds. Its fields come with the subsystem that reads them.
class InputConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
