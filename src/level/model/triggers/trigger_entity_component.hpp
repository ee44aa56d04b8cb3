#pragma once

#include "level/model/triggers/trigger_entity.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The entity's link back to its trigger collider.
struct TriggerEntityComponent {
    plat::Handle<tubeway2::TriggerEntity> TriggerEntity;

    static void reflect(plat::TypeBuilder<TriggerEntityComponent>& t);
};

}  // namespace zarn::tubeway2
