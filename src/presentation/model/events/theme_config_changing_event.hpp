#pragma once

#include <vector>

#include "level/model/triggers/i_push_event.hpp"
#include "presentation/model/themes/theme_config_asset_reference.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A request to change the theme: to the named one, or, randomized, to one drawn from all the
// themes that is neither the active one nor excluded.
struct ThemeConfigChangingEvent : IPushEvent {
    ThemeConfigAssetReference ThemeConfig;
    bool RandomizeThemeConfigs = false;
    std::vector<ThemeConfigAssetReference> ExcludeThemes;

    // Defined with the theme system, which sees the shared record.
    void Push(SharedData& sharedData) const override;

    static void reflect(plat::TypeBuilder<ThemeConfigChangingEvent>& t);
};

}  // namespace zarn::tubeway2
