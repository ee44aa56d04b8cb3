#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/hash.hpp"

namespace zarn::tubeway2 {

// Makes the animation system fire the animated level object's trigger once: its own trigger
// (the hashed name), or with hash 0 the object's default trigger.
struct AnimatedTriggerOnceComponent {
    std::int32_t Hash = 0;

    AnimatedTriggerOnceComponent() = default;
    explicit AnimatedTriggerOnceComponent(std::int32_t hash) : Hash(hash) {}
    explicit AnimatedTriggerOnceComponent(std::string_view trigger) : Hash(plat::animator_id(trigger)) {}
};

}  // namespace zarn::tubeway2
