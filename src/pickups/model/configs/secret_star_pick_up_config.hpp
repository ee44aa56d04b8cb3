#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// Secret stars. Its fields come with the subsystem that reads them.
class SecretStarPickUpConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
