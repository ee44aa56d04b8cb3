#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "meta/model/gamedata/dasher_ladder.hpp"
#include "meta/rewards/reward_claim_helper.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/base/curve.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/model/i_contexted_screen.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/screens/score_tier_widget.hpp"
#include "ui/widgets/auto_scroller.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class CharactersDataConfig;
class CurrencyConfig;
class DasherLadderRewardConfig;
class PlayerProfile;
class UIInterpolatedNumber;
struct SharedData;

// The current dasher's score ladder: a header with coins, keys, high score and portrait, and a
// tier row per step, from the highest at the top down to step 0, drawn against the high score
// of the context that opened it. A reached step is claimed once; the claim is booked at once
// and handed to the claim callback with the continuation that brings the header up to date
// when the reward screen is tapped.
class ScreenScoreLadder final : public UIScreen, public IContextedScreen {
public:
    using ClaimCallback =
        std::function<void(const RewardClaimHelper::ClaimResult& result, std::function<void()> continuation)>;

    // The configurations may be null: rows then have no icons and no portraits.
    void Init(SharedData& sharedData, const Gamedata::LadderCollection& ladderCollection,
              const CurrencyConfig* currencyConfig, const DasherLadderRewardConfig* rewardConfig,
              const CharactersDataConfig* characters, ClaimCallback onClaimReward);
    // Takes a LadderContext only.
    void ApplyContext(const std::shared_ptr<Context>& context) override;
    void UpdateHeader(std::int32_t coins, std::int32_t highscore);
    void UpdateLadder();
    // Books the step's reward; a claim the wallet refuses is logged and opens nothing.
    void ClaimReward(std::uint32_t hash, const Gamedata::DasherLadderStep& step);
    void OnRewardTapped(const Gamedata::DasherLadderStep& step, ClaimType claimType);
    void StartTheCoinInterpolator(std::int32_t coinReward);
    void OnKeysUpdated(std::int32_t value);
    void UnloadHandles();

    // The rows of the shown ladder, in step order.
    std::vector<ScoreTierWidget*> Rows() const;
    const AutoScroller& Scroller() const noexcept { return _autoScroller; }

    static void reflect(plat::TypeBuilder<ScreenScoreLadder>& t);

protected:
    void on_enable() override;
    void on_disable() override;
    void update() override;
    void on_destroy() override;

private:
    void SetReward(const Gamedata::DasherLadderStep& step, ScoreTierWidget& row);
    void SetDasherUnlock(const Gamedata::DasherLadderStep& step, ScoreTierWidget& row);
    void SetDasherPortrait(common::DataTag character, ScoreTierWidget& row);
    void LoadPreviewAsync();
    void Unsubscribe();
    PlayerProfile* Profile() const;

    plat::Handle<plat::Button> _close;
    plat::Handle<plat::Animator> _animator;
    plat::Handle<plat::Image> _dasherIcon;
    std::string _headerUpdateTrigger = "HeaderUpdate";
    plat::Handle<plat::TextLabel> _highscore;
    plat::Handle<plat::TextLabel> _coins;
    plat::Handle<plat::TextLabel> _keys;
    plat::Handle<plat::ScrollRect> _scroller;
    plat::Handle<ScoreTierWidget> _scoreTierElement;
    float _scrollStep = 10.0f;
    plat::AnimationCurve _sCurve;

    SharedData* _sharedData = nullptr;
    const Gamedata::LadderCollection* _ladderCollection = nullptr;
    std::vector<plat::Handle<ScoreTierWidget>> _instantiatedScoreTierWidgets;
    ClaimCallback _onClaimReward;
    AutoScroller _autoScroller;
    const CharactersDataConfig* _charactersDataConfig = nullptr;
    plat::LoadHandle<plat::Sprite> _loadHandle;
    // Tells the newest header portrait load from those it superseded.
    std::uint64_t _previewLoads = 0;
    // The header's portrait as the template has it, shown while no loaded one is held.
    std::shared_ptr<plat::Sprite> _authoredPortrait;
    std::int32_t highscore = 0;
    const CurrencyConfig* _currencyConfig = nullptr;
    const DasherLadderRewardConfig* _dasherLadderRewardConfig = nullptr;
    std::vector<plat::LoadHandle<plat::Sprite>> _spriteHandles;
    bool _isScrollerReady = false;

    std::uint64_t _keysSubscription = 0;
    // The profile whose key notifications are subscribed; the shared record may swap it.
    std::weak_ptr<PlayerProfile> _subscribedProfile;
};

}  // namespace zarn::tubeway2
