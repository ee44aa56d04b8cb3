#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A stomp-counter level object: when its trigger fires the run's lifetime stomp count becomes
// this value.
struct StompedComponent {
    std::int32_t StompedTimes = 0;

    static void reflect(plat::TypeBuilder<StompedComponent>& t);
};

}  // namespace zarn::tubeway2
