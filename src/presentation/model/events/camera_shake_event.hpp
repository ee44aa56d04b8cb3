#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Shake the camera with the tagged shake.
struct CameraShakeEvent {
    common::DataTag Tag{};
};

}  // namespace zarn::tubeway2
