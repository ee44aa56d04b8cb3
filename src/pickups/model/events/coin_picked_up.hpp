#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Coins were collected.
struct CoinPickedUp {
    std::int32_t Amount = 0;
    bool IsGrounded = false;
};

}  // namespace zarn::tubeway2
