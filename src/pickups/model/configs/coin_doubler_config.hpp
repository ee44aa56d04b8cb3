#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The coin doubler power-up. Its fields come with the subsystem that reads them.
class CoinDoublerConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
