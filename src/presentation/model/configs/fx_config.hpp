#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The visual effects. Its fields come with the subsystem that reads them.
class FxConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
