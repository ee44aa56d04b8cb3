#pragma once

#include "platform/engine/scene_object.hpp"

namespace plat {
class Animator;
}

namespace zarn::tubeway2 {

// The guard entity's link to its scene object "GuardAndDog", which it owns: removing the
// component (with its entity too) destroys the object.
struct GuardReferencesComponent {
    plat::Handle<plat::SceneObject> Root;
    plat::Handle<plat::Transform> Transform;     // the root's: follows the player
    plat::Handle<plat::Transform> RigTransform;  // its local z plays the step-in and step-out
    plat::Handle<plat::Animator> Animator;       // the rig's

    // Runs when the component is added and when it is removed.
    void AutoReset();
};

}  // namespace zarn::tubeway2
