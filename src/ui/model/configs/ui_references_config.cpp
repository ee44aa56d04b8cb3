/*
 * Describes each screen reference of the config to the type registry under a string name. The
 * strings are separate from the members, so renaming a member does not change the name its value
 * is known by.
 */
#include "ui/model/configs/ui_references_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIReferencesConfig::reflect(plat::TypeBuilder<UIReferencesConfig>& t) {
    using C = UIReferencesConfig;
    // Names follow the members, not the screen classes: CharacterDetailsScreen refers to a
    // ScreenDasherDetails and RequestScreen to a ScreenWaiting. A reference added to the class
    // needs its own entry here, or the registry does not learn of it from this function.
    t.field("ConsentAgeScreen", &C::ConsentAgeScreen)
        .field("ConsentDataScreen", &C::ConsentDataScreen)
        .field("ConsentAdsScreen", &C::ConsentAdsScreen)
        .field("MainScreen", &C::MainScreen)
        .field("SettingsScreen", &C::SettingsScreen)
        .field("RunScreen", &C::RunScreen)
        .field("RunOverScreen", &C::RunOverScreen)
        .field("ScoreLadderScreen", &C::ScoreLadderScreen)
        .field("CharacterDetailsScreen", &C::CharacterDetailsScreen)
        .field("TransitionScreen", &C::TransitionScreen)
        .field("RewardScreen", &C::RewardScreen)
        .field("DasherUnlockRewardScreen", &C::DasherUnlockRewardScreen)
        .field("DasherCollectionScreen", &C::DasherCollectionScreen)
        .field("MysteryBoxReward", &C::MysteryBoxReward)
        .field("MysteryBoxContentsScreen", &C::MysteryBoxContentsScreen)
        .field("ShopScreen", &C::ShopScreen)
        .field("RequestScreen", &C::RequestScreen)
        .field("RequestErrorScreen", &C::RequestErrorScreen)
        .field("ReviveScreen", &C::ReviveScreen)
        .field("PauseScreen", &C::PauseScreen);
}

}  // namespace zarn::tubeway2
