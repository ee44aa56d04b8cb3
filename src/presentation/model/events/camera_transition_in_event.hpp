#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Blend to the tagged camera.
struct CameraTransitionInEvent {
    common::DataTag CameraTag{};
};

}  // namespace zarn::tubeway2
