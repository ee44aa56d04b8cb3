/*
 * Destroys the actor's rig object on tear-down, unless it is gone or its destruction is pending.
 */
#include "level/legacy/rigs/rig_component_data.hpp"

namespace zarn::gamecore {

void RigComponentData::TearDown() {
    if (RigComponent* rig = Value.try_get(); rig && !rig->owner().is_destroy_pending()) rig->owner().destroy();
}

}  // namespace zarn::gamecore
