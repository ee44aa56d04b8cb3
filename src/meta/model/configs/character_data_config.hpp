#pragma once

#include <string>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/reflection.hpp"

namespace zarn::tubeway2 {

// How one character model is built: its physics layer and whether it gets a character
// controller and the runner's collider. The rig, meshes, animation override and controller
// settings come with the character building that reads them.
class CharacterDataConfig : public plat::Asset {
public:
    const std::string& Layer() const { return _layer; }
    bool AddCharacterContollerCollider() const { return _addCharacterContollerCollider; }
    bool AddCharacterContoller() const { return _addCharacterContoller; }

    static void reflect(plat::TypeBuilder<CharacterDataConfig>& t);

private:
    std::string _layer = "Character";
    bool _addCharacterContollerCollider = true;
    bool _addCharacterContoller = true;
};

// A character data asset loaded on demand.
using CharacterDataAssetReference = plat::AssetReference<CharacterDataConfig>;
// A sprite loaded on demand.
using SpriteReference = plat::AssetReference<plat::Sprite>;

}  // namespace zarn::tubeway2
