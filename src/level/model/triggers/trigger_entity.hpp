#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The entity a trigger collider on the same object stands for; the empty packed entity while
// none was converted. With RemoveOnExit the triggered mark goes when the player leaves.
class TriggerEntity final : public plat::Component {
public:
    plat::ecs::PackedEntity Entity;
    bool RemoveOnExit = false;

    static void reflect(plat::TypeBuilder<TriggerEntity>& t);
};

}  // namespace zarn::tubeway2
