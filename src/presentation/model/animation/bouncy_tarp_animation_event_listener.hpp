#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Under a character's rig: the footstep animation event that makes a bouncy tarp under the
// player bounce. Entity is the player, set when the character is created.
class BouncyTarpAnimationEventListener : public plat::Component {
public:
    plat::ecs::PackedEntityWithWorld Entity;

    // When the player lives and stands on a tarp whose entity lives in the same world, asks the
    // tarp to play its default trigger once (unless it is asked already); otherwise nothing.
    // The argument is ignored.
    void BouncyFootstep(plat::Object* argument);

    static void reflect(plat::TypeBuilder<BouncyTarpAnimationEventListener>& t);
};

}  // namespace zarn::tubeway2
