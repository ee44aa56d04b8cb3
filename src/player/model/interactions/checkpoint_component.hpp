#pragma once

#include "platform/engine/object.hpp"
#include "platform/engine/transform.hpp"

namespace zarn::tubeway2 {

// A rewind checkpoint: its transform's position is where a rewind returns to.
struct CheckpointComponent {
    plat::Handle<plat::Transform> Transform;
};

// Switches the player's rewinding on (Add) or off.
struct RewindMechanicsComponent {
    bool Add = false;
};

}  // namespace zarn::tubeway2
