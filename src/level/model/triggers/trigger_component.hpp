#pragma once

#include <memory>

#include "level/model/pool/pool.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Returns the pickup object to the pool that spawned it when the component goes away.
struct TriggerComponent {
    plat::Handle<plat::SceneObject> PickupObject;
    std::shared_ptr<tubeway2::Pool> Pool;

    void AutoReset() { ReleaseToPool(PickupObject, Pool); }

    static void reflect(plat::TypeBuilder<TriggerComponent>& t);
};

}  // namespace zarn::tubeway2
