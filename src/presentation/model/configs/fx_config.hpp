#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"
#include "presentation/model/configs/vfx_theme_config.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;

// An effect theme to load, under a tag.
struct TaggedVfxThemeConfigReference {
    common::DataTag Tag{};
    plat::AssetReference<VfxThemeConfig> Reference;

    static void reflect(plat::TypeBuilder<TaggedVfxThemeConfigReference>& t);
};

// The visual effects: the effect themes, and the effect objects the game's systems play. A
// null effect object plays nothing.
class FxConfig : public plat::Asset {
public:
    std::vector<TaggedVfxThemeConfigReference> ThemeConfigs;
    FxEventObject* StumbleVfx = nullptr;           // stumble begin (play), stumble end and death (stop)
    FxEventObject* DeathFx = nullptr;              // death (play)
    FxEventObject* GuardAndDogEnterFx = nullptr;   // the guard comes close on a stumble, leaves (stop)
    FxEventObject* GuardAndDogCaughtFx = nullptr;  // the guard catches the player; stopped at the run's end
    FxEventObject* CoinVfx = nullptr;              // one play per coin picked up
    FxEventObject* BoardBackVFX = nullptr;         // played on the player while the board charge is full
    FxEventObject* BoardChargeVFX = nullptr;       // one play per board-charge pickup
    FxEventObject* BoardCollisionVFX = nullptr;    // a board lost by collision

    static void reflect(plat::TypeBuilder<FxConfig>& t);
};

}  // namespace zarn::tubeway2
