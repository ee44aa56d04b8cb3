#pragma once

#include <cstdint>
#include <memory>

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/engine/event.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/framework/ui_touchable.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/widgets/bread_crumb_widget.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::common::event {
class Events;
}

namespace zarn::tubeway2 {

class CharactersDataConfig;
class PlayerProfile;
struct SharedData;
namespace Gamedata {
struct DasherCollection;
struct LadderCollection;
}  // namespace Gamedata

// The home screen: the current character's portrait and high score, the coin and key balances,
// the four menu buttons with their markers and the touch area that starts a run. It keeps
// itself in step with the profile: at every other screen's closing and at every balance change.
class ScreenMain final : public UIScreen {
public:
    // Stores what the screen reads, sets the markers' predicates and hands its animator to the
    // timelines under its animator tag.
    void Init(common::event::Events& timelineEvents, const Gamedata::DasherCollection& dasherCollection,
              const Gamedata::LadderCollection& ladderCollection, SharedData& sharedData,
              const CharactersDataConfig* characters);

    // Portrait (without waiting for it), texts, trigger, markers and layout.
    void UpdateScreen();
    void UpdateFromProfile(PlayerProfile& profile);
    void OnCoinsUpdated(std::int32_t value);
    void OnKeysUpdated(std::int32_t value);

    bool ShouldShowDasherBreadcrumb() const;
    // Strictly below the high score, unlike the ladder screen, which counts equality as reached.
    bool CheckLadderReward() const;

    void UnloadHandle();

    plat::EngineEvent<>& onScoreLadderClick() { return _btnScoreLadder->on_click(); }
    plat::EngineEvent<>& onDasherDetailsClick() { return _btnDasherDetails->on_click(); }
    plat::EngineEvent<>& onSettingsMenuClick() { return _btnSettingsMenu->on_click(); }
    plat::EngineEvent<>& onShopClicked() { return _btnShop->on_click(); }
    plat::EngineEvent<>& onTapToStartTouched() { return _tapToStartTouchable->onTouch(); }

    static void reflect(plat::TypeBuilder<ScreenMain>& t);

protected:
    void on_enable() override;
    void start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    // Reloads the portrait when the current character changed since the last one shown; the
    // shown one stays until the new one is in.
    void SetDasherPortrait();
    void OnPortraitLoaded(const plat::LoadHandle<plat::Sprite>& load, std::uint64_t loadNo, common::DataTag character);
    void Unsubscribe();

    plat::Handle<plat::Animator> _animator;
    common::DataTag _animatorTag{};
    plat::Handle<plat::TextLabel> _coins;
    plat::Handle<plat::TextLabel> _keys;
    plat::Handle<plat::TextLabel> _highscore;
    plat::Handle<plat::Image> _portrait;
    plat::Handle<plat::RectTransform> _highScoreRootRect;
    plat::Handle<plat::Button> _btnScoreLadder;
    plat::Handle<plat::Button> _btnDasherDetails;
    plat::Handle<plat::Button> _btnShop;
    plat::Handle<plat::Button> _btnSettingsMenu;
    plat::Handle<UITouchable> _tapToStartTouchable;
    plat::Handle<BreadCrumbWidget> _scoreLadderBreadCrumb;
    plat::Handle<BreadCrumbWidget> _dasherScreenBreadCrumb;

    static const int _triggerHasHighScore;
    static const int _dasherChangedTriggerHash;

    const Gamedata::DasherCollection* _dasherCollection = nullptr;
    const Gamedata::LadderCollection* _ladderCollection = nullptr;
    SharedData* _sharedData = nullptr;
    const CharactersDataConfig* _characters = nullptr;
    plat::LoadHandle<plat::Sprite> _spriteHandle;
    common::DataTag _lastPortraitTag{};
    // Tells the newest portrait load from those it superseded.
    std::uint64_t _portraitLoads = 0;

    UIScreen::SubscriptionId _screenDisabledSubscription = 0;
    std::uint64_t _coinsSubscription = 0;
    std::uint64_t _keysSubscription = 0;
    // The profile whose notifications are subscribed; the shared record may swap it meanwhile.
    std::weak_ptr<PlayerProfile> _subscribedProfile;
};

}  // namespace zarn::tubeway2
