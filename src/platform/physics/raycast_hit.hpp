#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

class Collider;

// One hit of a ray or box cast. The collider stays valid for the frame (destruction is
// deferred to its end).
struct RaycastHit {
    Vec3 point{0.0f};       // on the collider's surface
    Vec3 normal{0.0f};      // of the surface at the point
    float distance = 0.0f;  // along the cast from its origin
    Collider* collider = nullptr;
};

}  // namespace plat
