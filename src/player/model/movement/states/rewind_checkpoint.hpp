#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// The last checkpoint the player passed: where a rewind leads.
struct RewindCheckpoint {
    plat::Vec3 Position{0.0f};
};

}  // namespace zarn::tubeway2
