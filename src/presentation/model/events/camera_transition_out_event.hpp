#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Blend away from the tagged camera.
struct CameraTransitionOutEvent {
    common::DataTag CameraTag{};
};

}  // namespace zarn::tubeway2
