#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A board-charge pickup on the track.
struct BoardChargePickupComponent {
    std::int32_t ChargeWorth = 0;  // energy, before the charge's gain scale

    static void reflect(plat::TypeBuilder<BoardChargePickupComponent>& t);
};

}  // namespace zarn::tubeway2
