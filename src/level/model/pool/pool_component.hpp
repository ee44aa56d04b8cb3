#pragma once

#include <memory>

#include "level/model/pool/pool.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// Returns its object to its pool when the component is removed or its entity deleted.
struct PoolComponent {
    plat::Handle<plat::SceneObject> PooledObject;
    std::shared_ptr<tubeway2::Pool> Pool;

    void AutoReset() { ReleaseToPool(PooledObject, Pool); }
};

}  // namespace zarn::tubeway2
