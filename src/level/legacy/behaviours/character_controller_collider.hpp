#pragma once

#include <memory>

#include "player/model/collision/character_controller_collider.hpp"

namespace zarn::gamecore {

class Actor;

// The game's collider beside a character controller, with the actor whose data the legacy
// triggers it touches run on.
class CharacterControllerCollider : public tubeway2::CharacterControllerCollider {
public:
    std::shared_ptr<gamecore::Actor> Actor;
};

}  // namespace zarn::gamecore
