#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The currencies shown in the meta-game. Its fields come with the subsystem that reads them.
class CurrencyConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
