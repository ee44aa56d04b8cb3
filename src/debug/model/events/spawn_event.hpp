#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// Spawn the tagged template at a position (debug spawn).
struct SpawnEvent {
    common::DataTag Tag{};
    plat::Vec3 Position{};
};

}  // namespace zarn::tubeway2
