#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A key lying on the track; keys ignore every multiplier.
struct KeyPickupComponent {
    std::int32_t KeyWorth = 0;

    static void reflect(plat::TypeBuilder<KeyPickupComponent>& t);
};

}  // namespace zarn::tubeway2
