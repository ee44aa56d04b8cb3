#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The distance perk: Units run under a power-up give an extra board.
struct BoardChargeWithPowerupPerkComponent {
    std::int32_t Units = 0;
    float CurrentUnits = 0.0f;  // distance run so far, 0 to Units
};

}  // namespace zarn::tubeway2
