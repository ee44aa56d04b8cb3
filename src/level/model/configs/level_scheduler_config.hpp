#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The level scheduler: sections chosen by weights and conditions. Its fields come with the subsystem that reads them.
class LevelSchedulerConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
