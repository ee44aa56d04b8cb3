/*
 * Spares callers a separate has() test before they touch a component; the helpers differ in how
 * they treat an absent one.
 */
#pragma once

#include "core/ecs/ecs_world_extensions.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::common::EcsPoolExtensions {

template <class T>
T& GetOrAdd(plat::ecs::Pool<T>& pool, plat::ecs::Entity e) {
    return pool.has(e) ? pool.get(e) : pool.add(e);
}

// The fallback record is shared by all callers for T, hence the const result.
template <class T>
const T& GetOrFallback(plat::ecs::Pool<T>& pool, plat::ecs::Entity e) {
    return pool.has(e) ? pool.get(e) : FallbackComponent<T>::value;
}

template <class T>
bool DelIfExists(plat::ecs::Pool<T>& pool, plat::ecs::Entity e) {
    if (!pool.has(e)) return false;
    pool.del(e);
    return true;
}

// Takes a one-shot command: copies the component out and removes it.
template <class T>
bool Pop(plat::ecs::Pool<T>& pool, plat::ecs::Entity e, T& value) {
    if (!pool.has(e)) {
        // Clears whatever an earlier call left in the caller's variable.
        value = T{};
        return false;
    }
    value = pool.get(e);
    pool.del(e);
    return true;
}

}  // namespace zarn::common::EcsPoolExtensions
