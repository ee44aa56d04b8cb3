#pragma once

#include <cstdint>

namespace zarn::common {

// For which groups a registration is meant.
enum class EcsSystemType : std::int32_t {
    Init = 1,
    Load = 2,  // loading and initialisation share the init group
    Run = 4,
    Destroy = 8,
    Defocus = 16,
    All = 31,  // all four groups, whatever roles the system has
};

constexpr EcsSystemType operator|(EcsSystemType a, EcsSystemType b) {
    return static_cast<EcsSystemType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(EcsSystemType set, EcsSystemType flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace zarn::common
