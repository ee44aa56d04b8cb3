#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The energy-over-time perk: EnergyOverTime energy every Interval seconds of game time.
struct GainBoardEnergyPerkComponent {
    std::int32_t EnergyOverTime = 0;
    float Interval = 0.0f;         // seconds
    float LastTriggerTime = 0.0f;  // scaled game clock, seconds; 0 until the first pass
};

}  // namespace zarn::tubeway2
