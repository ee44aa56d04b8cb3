#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Scales the coins a pickup gives; 2 while the coin doubler runs.
struct MultiplierComponent {
    std::int32_t Multiplier = 0;

    static void reflect(plat::TypeBuilder<MultiplierComponent>& t);
};

}  // namespace zarn::tubeway2
