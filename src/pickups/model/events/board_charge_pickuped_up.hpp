#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Board charge was gained.
struct BoardChargePickupedUp {
    std::int32_t Amount = 0;
};

}  // namespace zarn::tubeway2
