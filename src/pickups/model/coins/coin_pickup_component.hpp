#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A coin lying on the track.
struct CoinPickupComponent {
    std::int32_t CoinWorth = 0;  // before the coin's multiplier
    bool IsGrounded = false;     // false on a jump arc; set at conversion, not authored

    static void reflect(plat::TypeBuilder<CoinPickupComponent>& t);
};

}  // namespace zarn::tubeway2
