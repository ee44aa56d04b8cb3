#include "meta/model/configs/character_data_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CharacterDataConfig::reflect(plat::TypeBuilder<CharacterDataConfig>& t) {
    t.field("_layer", &CharacterDataConfig::_layer)
        .field("_addCharacterContollerCollider", &CharacterDataConfig::_addCharacterContollerCollider)
        .field("_addCharacterContoller", &CharacterDataConfig::_addCharacterContoller);
}

}  // namespace zarn::tubeway2
