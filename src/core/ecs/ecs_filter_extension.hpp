#pragma once

#include "platform/ecs/world.hpp"

namespace zarn::common::EcsFilterExtension {

// The filter's first entity in dense order, or -1.
inline plat::ecs::Entity First(plat::ecs::Filter& filter) {
    for (plat::ecs::Entity e : filter) return e;
    return -1;
}

inline bool First(plat::ecs::Filter& filter, plat::ecs::Entity& entity) {
    entity = First(filter);
    return entity >= 0;
}

}  // namespace zarn::common::EcsFilterExtension
