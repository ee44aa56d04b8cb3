#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The timelines played on game events. Its fields come with the subsystem that reads them.
class TimelineConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
