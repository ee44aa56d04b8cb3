#pragma once

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// Marks a level object whose jump arc the authoring tools draw; it does nothing in play.
class JumpCurvePreview final : public plat::Component {};

}  // namespace zarn::tubeway2
