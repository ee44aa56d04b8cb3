#pragma once

#include "platform/assets/load_handle.hpp"
#include "presentation/model/themes/theme_config_asset_reference.hpp"

namespace zarn::tubeway2 {

// One entity per loaded or loading theme; the handle's result is the theme.
struct ThemeConfigComponent {
    ThemeConfigAssetReference AssetReference;
    plat::LoadHandle<ThemeConfig> ThemeConfigHandle;
};

}  // namespace zarn::tubeway2
