/*
 * Ties each screen's reference to its class, so that passing a member to UIView::Load picks the
 * screen type without a cast by the caller. The screen classes are only forward-declared, which
 * lets this header be included without their definitions. Code that loads a screen does need the
 * full class, because Load checks that it derives from UIScreen.
 */
#pragma once

#include "platform/engine/asset.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The screens, declared here and built with the subsystems that show them.
class ScreenConsentAge;
class ScreenConsentData;
class ScreenConsentPersonalizedAds;
class ScreenMain;
class ScreenSettings;
class ScreenRun;
class ScreenRunOver;
class ScreenScoreLadder;
class ScreenDasherDetails;
class ScreenTransition;
class ScreenReward;
class ScreenDasherUnlockReward;
class ScreenDasherSelection;
class ScreenMysteryBoxReward;
class ScreenMysteryBoxContents;
class ScreenShop;
class ScreenWaiting;
class ScreenDialogue;
class ScreenRevive;
class ScreenPause;

// The screen assets of the game, one typed reference per screen. A screen that is not built
// yet has an empty reference.
class UIReferencesConfig : public plat::Asset {
public:
    UIScreenReference<ScreenConsentAge> ConsentAgeScreen;
    UIScreenReference<ScreenConsentData> ConsentDataScreen;
    // Member and class names differ here and in several entries below. The template argument is
    // what counts: it decides which component Load looks for at the root of the template.
    UIScreenReference<ScreenConsentPersonalizedAds> ConsentAdsScreen;
    UIScreenReference<ScreenMain> MainScreen;
    UIScreenReference<ScreenSettings> SettingsScreen;
    UIScreenReference<ScreenRun> RunScreen;
    UIScreenReference<ScreenRunOver> RunOverScreen;
    UIScreenReference<ScreenScoreLadder> ScoreLadderScreen;
    UIScreenReference<ScreenDasherDetails> CharacterDetailsScreen;
    UIScreenReference<ScreenTransition> TransitionScreen;
    UIScreenReference<ScreenReward> RewardScreen;
    UIScreenReference<ScreenDasherUnlockReward> DasherUnlockRewardScreen;
    UIScreenReference<ScreenDasherSelection> DasherCollectionScreen;
    UIScreenReference<ScreenMysteryBoxReward> MysteryBoxReward;
    UIScreenReference<ScreenMysteryBoxContents> MysteryBoxContentsScreen;
    UIScreenReference<ScreenShop> ShopScreen;
    UIScreenReference<ScreenWaiting> RequestScreen;
    UIScreenReference<ScreenDialogue> RequestErrorScreen;
    UIScreenReference<ScreenRevive> ReviveScreen;
    UIScreenReference<ScreenPause> PauseScreen;

    // Pairs each member above with its registry name, so a change to the members has to be matched
    // there.
    static void reflect(plat::TypeBuilder<UIReferencesConfig>& t);
};

}  // namespace zarn::tubeway2
