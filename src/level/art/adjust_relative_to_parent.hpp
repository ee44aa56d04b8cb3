#pragma once

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// A marker that scenery templates carry; it has no data and no behaviour.
class AdjustRelativeToParent final : public plat::Component {};

}  // namespace zarn::tubeway2
