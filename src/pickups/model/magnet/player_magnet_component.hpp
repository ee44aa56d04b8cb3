#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// The player's running magnet: active while DurationLeft > 0.
struct PlayerMagnetComponent {
    float DurationLeft = 0.0f;  // seconds
    float Duration = 0.0f;      // of the current activation
    float Radius = 0.0f;
    common::DataTag AttachPoint{};
};

}  // namespace zarn::tubeway2
