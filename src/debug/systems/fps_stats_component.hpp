#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The run's frame rate as the sampler last measured it: this frame's and the window's average.
struct FPSStatsComponent {
    std::int16_t CurrentFPS = 0;
    float AverageFPS = 0.0f;
};

}  // namespace zarn::tubeway2
