#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The audio banks and events. Its fields come with the subsystem that reads them.
class AudioConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
