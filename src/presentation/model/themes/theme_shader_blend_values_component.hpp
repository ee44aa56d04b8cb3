#pragma once

#include <utility>

#include "presentation/model/shaders/global_shader_values.hpp"

namespace zarn::tubeway2 {

// The global shader values on their way from one set to another, and the active theme's base
// set that an override ends on.
struct ThemeShaderBlendValuesComponent {
    GlobalShaderValues BlendFrom;
    GlobalShaderValues BlendTo;
    GlobalShaderValues BaseValues;
    float BlendT = 0.0f;     // seconds left
    float BlendTime = 0.0f;  // length in seconds

    ThemeShaderBlendValuesComponent() = default;
    ThemeShaderBlendValuesComponent(GlobalShaderValues from, GlobalShaderValues to, GlobalShaderValues base, float time)
        : BlendFrom(std::move(from)),
          BlendTo(std::move(to)),
          BaseValues(std::move(base)),
          BlendT(time),
          BlendTime(time) {}

    // 0 at the start of the blend, 1 at its end.
    float T() const { return 1.0f - BlendT / BlendTime; }
};

}  // namespace zarn::tubeway2
