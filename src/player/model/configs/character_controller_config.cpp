/*
 * Registers the controller settings with the type builder, pairing each field with a name.
 */
#include "player/model/configs/character_controller_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CharacterControllerConfig::reflect(plat::TypeBuilder<CharacterControllerConfig>& t) {
    // The names are plain strings: renaming a member does not change them, and a new member stays
    // unregistered until it gets an entry here.
    t.field("Radius", &CharacterControllerConfig::Radius)
        .field("Height", &CharacterControllerConfig::Height)
        .field("SlopeLimit", &CharacterControllerConfig::SlopeLimit)
        .field("StepOffset", &CharacterControllerConfig::StepOffset)
        .field("SkinWidth", &CharacterControllerConfig::SkinWidth)
        .field("MinMoveDistance", &CharacterControllerConfig::MinMoveDistance)
        .field("Center", &CharacterControllerConfig::Center)
        .field("BottomSafeHeight", &CharacterControllerConfig::BottomSafeHeight);
}

}  // namespace zarn::tubeway2
