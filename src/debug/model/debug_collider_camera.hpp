#pragma once

#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// Marks the camera of the camera rig that draws the collider views; the camera manager shows it
// exactly while ShowColliders is on.
class DebugColliderCamera final : public plat::Component {};

}  // namespace zarn::tubeway2
