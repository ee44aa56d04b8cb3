#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// A visual theme of the track. Its fields come with the subsystem that reads them.
class ThemeConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
