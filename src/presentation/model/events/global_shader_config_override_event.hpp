#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// Blend the global shader values to the tagged configuration, or back when DisableOverride is set.
struct GlobalShaderConfigOverrideEvent {
    common::DataTag ConfigTag{};
    bool DisableOverride = false;
    float BlendTime = 0.0f;
};

}  // namespace zarn::tubeway2
