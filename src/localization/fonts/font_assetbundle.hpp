#pragma once

#include <memory>

#include "localization/fonts/i_culture_font_asset.hpp"
#include "platform/assets/asset_bundle.hpp"

namespace zarn::localization {

// A font set read from an asset bundle, which holds the fonts while installed.
class FontAssetbundle final : public ICultureFontAsset {
public:
    std::shared_ptr<plat::AssetBundle> Bundle;
};

}  // namespace zarn::localization
