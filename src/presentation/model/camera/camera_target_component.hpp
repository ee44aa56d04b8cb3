#pragma once

#include "platform/engine/transform.hpp"

namespace zarn::tubeway2 {

// What the cameras follow, and whether it stands on the ground.
struct CameraTargetComponent {
    plat::Handle<plat::Transform> Transform;
    bool Grounded = false;
};

}  // namespace zarn::tubeway2
