#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// The answer to the revive offer and what it cost.
struct ReviveEvent {
    bool Revived = false;
    std::int32_t Price = 0;
};

}  // namespace zarn::tubeway2
