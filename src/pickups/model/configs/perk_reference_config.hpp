#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The perk overviews and icons. Its fields come with the subsystem that reads them.
class PerkReferenceConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
