#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// Makes the animation system fire the animated level object's trigger animation once.
struct AnimatedTriggerOnceComponent {
    std::int32_t Hash = 0;
};

}  // namespace zarn::tubeway2
