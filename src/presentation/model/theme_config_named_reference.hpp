#pragma once

#include <string>

#include "presentation/model/themes/theme_config_asset_reference.hpp"

namespace zarn::tubeway2 {

// A theme offered by the game references, with a name for the debug tools.
struct ThemeConfigNamedReference {
    std::string Name;
    ThemeConfigAssetReference Reference;

    static void reflect(plat::TypeBuilder<ThemeConfigNamedReference>& t);
};

}  // namespace zarn::tubeway2
