#pragma once

#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Under a character's rig: the footstep animation event that makes a bouncy tarp under the
// player bounce. Entity is the player, set when the character is created; the footstep itself
// comes with the tarps.
class BouncyTarpAnimationEventListener : public plat::Component {
public:
    plat::ecs::PackedEntityWithWorld Entity;

    static void reflect(plat::TypeBuilder<BouncyTarpAnimationEventListener>& t);
};

}  // namespace zarn::tubeway2
