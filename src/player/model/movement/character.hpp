#pragma once

#include "platform/engine/object.hpp"

namespace plat {
class CharacterController;
}

namespace zarn::tubeway2 {

class RunnerCharacterControllerCollider;

// The player's physics body and its ground contact. Of the two durations, the one matching the
// current contact grows each fixed step and the other stays 0.
struct Character {
    plat::Handle<plat::CharacterController> Controller;
    // The hit recorder on the controller's object.
    plat::Handle<RunnerCharacterControllerCollider> Collisions;
    bool IsGrounded = false;
    float GroundedDuration = 0.0f;
    float AirborneDuration = 0.0f;
};

}  // namespace zarn::tubeway2
