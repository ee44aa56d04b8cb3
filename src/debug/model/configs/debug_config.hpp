#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The debug tools. Its fields come with the subsystem that reads them.
class DebugConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
