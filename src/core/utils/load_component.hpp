#pragma once

#include "platform/assets/load_handle.hpp"

namespace zarn::tubeway2 {

// ECS component holding an asynchronous asset load: added to a new entity when the load
// starts; a later step finds the entity and takes the result.
template <class T>
struct LoadComponent {
    plat::LoadHandle<T> Operation;

    LoadComponent() = default;
    explicit LoadComponent(const plat::LoadHandle<T>& operation) : Operation(operation) {}
};

}  // namespace zarn::tubeway2
