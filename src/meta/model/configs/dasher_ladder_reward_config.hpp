#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The score ladders' rewards. Its fields come with the subsystem that reads them.
class DasherLadderRewardConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
