#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A bounce-counter level object: when its trigger fires the run's lifetime bounce count
// becomes this value.
struct BouncedTimesComponent {
    std::int32_t BouncedTimes = 0;

    static void reflect(plat::TypeBuilder<BouncedTimesComponent>& t);
};

}  // namespace zarn::tubeway2
