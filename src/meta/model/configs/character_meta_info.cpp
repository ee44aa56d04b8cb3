/*
 * Registers the five data members of a roster entry with the type builder, each under its own
 * member name, so renaming a member here also changes its registered name.
 */
#include "meta/model/configs/character_meta_info.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CharacterMetaInfo::reflect(plat::TypeBuilder<CharacterMetaInfo>& t) {
    t.field("Name", &CharacterMetaInfo::Name)
        .field("DataTag", &CharacterMetaInfo::DataTag)
        .field("SpriteReference", &CharacterMetaInfo::SpriteReference)
        .field("SpriteReferenceMini", &CharacterMetaInfo::SpriteReferenceMini)
        .field("Config", &CharacterMetaInfo::Config);
}

}  // namespace zarn::tubeway2
