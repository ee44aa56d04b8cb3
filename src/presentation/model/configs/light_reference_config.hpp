#pragma once

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// An authoring type naming a light template; nothing reads it while the game runs.
class LightReferenceConfig : public plat::Asset {
public:
    plat::Template* LightPrefab = nullptr;

    static void reflect(plat::TypeBuilder<LightReferenceConfig>& t);
};

using LightConfigAssetReference = plat::AssetReference<LightReferenceConfig>;

}  // namespace zarn::tubeway2
