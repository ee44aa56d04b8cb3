#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// Where and how pickups are spawned along the track. Its fields come with the subsystem that reads them.
class PickupSpawnConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
