#pragma once

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/type_name.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::common {

// A shared default record per component type, returned where none exists. Never written to.
template <class T>
struct FallbackComponent {
    static inline T value{};
};

namespace EcsWorldExtensions {

inline constexpr int FilterCapacity = 512;

// The first entity (in the filter's dense order) that has T, or -1.
template <class T>
plat::ecs::Entity FirstEntityWithComponent(plat::ecs::World& world) {
    return world.filter(plat::ecs::Mask().inc<T>(), FilterCapacity).first();
}

template <class T1, class T2>
plat::ecs::Entity FirstEntityWithComponent(plat::ecs::World& world) {
    return world.filter(plat::ecs::Mask().inc<T1, T2>(), FilterCapacity).first();
}

template <class T>
plat::ecs::Entity FirstEntityWithComponentOrThrow(plat::ecs::World& world) {
    const plat::ecs::Entity e = FirstEntityWithComponent<T>(world);
    if (e < 0) throw plat::Exception(plat::format("No component of type {0} was found in world", plat::type_name<T>()));
    return e;
}

template <class T>
const T& FirstComponentOrFallback(plat::ecs::World& world) {
    const plat::ecs::Entity e = FirstEntityWithComponent<T>(world);
    return e < 0 ? FallbackComponent<T>::value : world.pool<T>().get(e);
}

template <class T>
T& FirstComponentOrThrow(plat::ecs::World& world) {
    return world.pool<T>().get(FirstEntityWithComponentOrThrow<T>(world));
}

}  // namespace EcsWorldExtensions
}  // namespace zarn::common
