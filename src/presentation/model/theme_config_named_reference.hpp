#pragma once

#include <string>

#include "platform/assets/asset_ref.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

// A theme offered by the game references, with a name for the debug tools.
struct ThemeConfigNamedReference {
    std::string Name;
    plat::AssetReference<ThemeConfig> Reference;

    static void reflect(plat::TypeBuilder<ThemeConfigNamedReference>& t);
};

}  // namespace zarn::tubeway2
