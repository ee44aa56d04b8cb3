/*
 * Registers the effect settings by name, in two levels: the config lists tagged theme references,
 * and that element type registers its own two fields. The individual effects are registered
 * directly on the config as pointers.
 */
#include "presentation/model/configs/fx_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/configs/vfx_theme_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {

void TaggedVfxThemeConfigReference::reflect(plat::TypeBuilder<TaggedVfxThemeConfigReference>& t) {
    t.field("Tag", &TaggedVfxThemeConfigReference::Tag).field("Reference", &TaggedVfxThemeConfigReference::Reference);
}

void FxConfig::reflect(plat::TypeBuilder<FxConfig>& t) {
    // The suffixes vary between "Vfx", "Fx" and "VFX", and each string follows its member exactly.
    t.field("ThemeConfigs", &FxConfig::ThemeConfigs)
        .field("StumbleVfx", &FxConfig::StumbleVfx)
        .field("DeathFx", &FxConfig::DeathFx)
        .field("GuardAndDogEnterFx", &FxConfig::GuardAndDogEnterFx)
        .field("GuardAndDogCaughtFx", &FxConfig::GuardAndDogCaughtFx)
        .field("CoinVfx", &FxConfig::CoinVfx)
        .field("BoardBackVFX", &FxConfig::BoardBackVFX)
        .field("BoardChargeVFX", &FxConfig::BoardChargeVFX)
        .field("BoardCollisionVFX", &FxConfig::BoardCollisionVFX);
}

}  // namespace zarn::tubeway2
