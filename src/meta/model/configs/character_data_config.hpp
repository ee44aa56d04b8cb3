#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/reflection.hpp"
#include "player/model/configs/character_controller_config.hpp"

namespace plat {
class AnimatorController;
class AnimatorOverrideController;
class Template;
}  // namespace plat

namespace zarn::tubeway2 {

class RigComponent;
class SkinnedModelComponent;

// How one character model is built: the rig it is instantiated from, its skinned meshes, an
// optional animation override, and the character controller (with the runner's collider) it
// gets on its physics layer.
class CharacterDataConfig : public plat::Asset {
public:
    // The rig template's root component; null when the asset names none.
    const tubeway2::RigComponent* RigComponent() const;
    // The skinned model template's root component; null when the asset names none.
    const tubeway2::SkinnedModelComponent* SkinnedModelComponent() const;
    // May be empty.
    const std::shared_ptr<plat::AnimatorOverrideController>& AnimatorOverrideController() const {
        return _animatorOverrideController;
    }
    // The controller whose state machine the character's animator plays: the override's base, else
    // the rig animator's own; null without either.
    const plat::AnimatorController* PlayedController() const;
    const tubeway2::CharacterControllerConfig& CharacterControllerConfig() const { return _characterControllerConfig; }
    const std::string& Layer() const { return _layer; }
    bool AddCharacterContollerCollider() const { return _addCharacterContollerCollider; }
    bool AddCharacterContoller() const { return _addCharacterContoller; }

    // What keeps the character from being built as authored, and what only looks risky.
    void Check(std::vector<std::string>& problems, std::vector<std::string>& warnings) const;
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<CharacterDataConfig>& t);

    // Templates whose roots carry a RigComponent and a SkinnedModelComponent.
    plat::Template* _rigComponent = nullptr;
    plat::Template* _skinnedModel = nullptr;
    std::shared_ptr<plat::AnimatorOverrideController> _animatorOverrideController;
    tubeway2::CharacterControllerConfig _characterControllerConfig;
    std::string _layer = "Character";
    bool _addCharacterContollerCollider = true;
    bool _addCharacterContoller = true;
};

// A character data asset loaded on demand.
using CharacterDataAssetReference = plat::AssetReference<CharacterDataConfig>;
// A sprite loaded on demand.
using SpriteReference = plat::AssetReference<plat::Sprite>;

}  // namespace zarn::tubeway2
