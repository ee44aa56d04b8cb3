#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

struct NoiseData;

// A running shake on a virtual camera's entity.
struct CameraShakeComponent {
    common::DataTag Tag{};
    float Time = 0.0f;       // seconds left
    float NoiseTime = 0.0f;  // the noise clock, counting down
    float Duration = 0.0f;
    const tubeway2::NoiseData* NoiseData = nullptr;  // the running entry of the camera's shake kinds
    float NoiseFrequencyGain = 0.0f;
};

}  // namespace zarn::tubeway2
