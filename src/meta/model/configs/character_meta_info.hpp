#pragma once

#include <string>

#include "core/tags/data_tag.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "platform/engine/reflection.hpp"

namespace zarn::tubeway2 {

// One entry of the character roster: the dasher's name and tag, its portraits and its
// character data, loaded when needed.
struct CharacterMetaInfo {
    std::string Name;
    common::DataTag DataTag;
    tubeway2::SpriteReference SpriteReference;
    tubeway2::SpriteReference SpriteReferenceMini;
    CharacterDataAssetReference Config;

    static void reflect(plat::TypeBuilder<CharacterMetaInfo>& t);
};

}  // namespace zarn::tubeway2
