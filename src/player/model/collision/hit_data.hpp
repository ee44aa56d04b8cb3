#pragma once

#include <string>

#include "platform/engine/object.hpp"
#include "player/model/collision/character_collision.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::tubeway2 {

// One classified contact of the player's character controller.
struct HitData {
    CharacterCollision::Facing Facing = CharacterCollision::Facing::All;
    CharacterCollision::Height Height = CharacterCollision::Height::All;
    CharacterCollision::FrontalImpactOffset FrontalImpactOffset = CharacterCollision::FrontalImpactOffset::All;
    CharacterCollision::SideImpactDepth SideImpactDepth = CharacterCollision::SideImpactDepth::All;
    // The touched object; empty for hits made without a contact.
    plat::Handle<plat::SceneObject> SceneObject;

    // "Hit {object} {facing} {height} {offset} {depth}"
    std::string ToString() const;
};

}  // namespace zarn::tubeway2
