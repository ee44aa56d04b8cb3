#pragma once

#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// Marks an object that rotates in phase with its spawn depth.
class PhasedRotatorObject final : public plat::Component {};

}  // namespace zarn::tubeway2
