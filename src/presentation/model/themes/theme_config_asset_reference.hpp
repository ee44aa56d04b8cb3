#pragma once

#include "platform/assets/asset_ref.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

// A catalog reference to a theme; two name the same theme when their GUIDs are equal.
using ThemeConfigAssetReference = plat::AssetReference<ThemeConfig>;

}  // namespace zarn::tubeway2
