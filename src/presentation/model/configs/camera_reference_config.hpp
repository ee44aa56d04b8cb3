#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The camera rig and its cameras. Its fields come with the subsystem that reads them.
class CameraReferenceConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
