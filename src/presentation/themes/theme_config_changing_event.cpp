/*
 * Pushes a theme change request to the shared events, where the theme system takes the last one,
 * and reflects its fields.
 */
#include "presentation/model/events/theme_config_changing_event.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ThemeConfigChangingEvent::Push(SharedData& sharedData) const { sharedData.Events.Push(*this); }

void ThemeConfigChangingEvent::reflect(plat::TypeBuilder<ThemeConfigChangingEvent>& t) {
    // With RandomizeThemeConfigs set, the drawn theme replaces ThemeConfig; without it
    // ExcludeThemes is not read.
    t.field("ThemeConfig", &ThemeConfigChangingEvent::ThemeConfig)
        .field("RandomizeThemeConfigs", &ThemeConfigChangingEvent::RandomizeThemeConfigs)
        .field("ExcludeThemes", &ThemeConfigChangingEvent::ExcludeThemes);
}

}  // namespace zarn::tubeway2
