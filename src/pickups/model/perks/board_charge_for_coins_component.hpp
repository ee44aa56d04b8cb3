#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The coins-to-energy perk: every CoinsRequired coins of the run give BoardCharge energy.
struct BoardChargeForCoinsComponent {
    std::int32_t CoinsRequired = 0;
    std::int32_t BoardCharge = 0;
    std::int32_t CoinsCounted = 0;  // coins already turned into energy
};

}  // namespace zarn::tubeway2
