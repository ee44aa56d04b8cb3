#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "meta/model/rewards/state_reward_element.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/screens/score_tier_element.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A currency's reward look in a tier row.
struct CurrencyToTierWidget {
    common::DataTag Currency{};
    plat::Handle<ScoreTierElement> ScoreTier;

    static void reflect(plat::TypeBuilder<CurrencyToTierWidget>& t);
};

// One tier row of the score ladder: the score the tier needs and its reward, shown in the
// look of the reward's currency.
class ScoreTierWidget final : public plat::Component {
public:
    // Hides every look and shows the one of the currency's base currency (the last entry that
    // matches); with none matching, the look in use stays (none at first: all stay hidden).
    void SetRewardCurrencyType(common::DataTag currency);
    // The row's own state display and the look's. Before a look is chosen only the row's own
    // display is set, and an error is logged.
    void SetState(RewardState state);

    std::string Score() const;
    void SetScore(std::string text);

    // Of the look in use. Before a look is chosen they read empty, ignore writes and log an
    // error.
    std::string Reward() const;
    void SetReward(std::string text);
    std::shared_ptr<plat::Sprite> PortraitIcon() const;
    void SetPortraitIcon(std::shared_ptr<plat::Sprite> sprite);
    std::shared_ptr<plat::Sprite> CurrencyIcon() const;
    void SetCurrencyIcon(std::shared_ptr<plat::Sprite> sprite);
    plat::Button* ClaimRewardButton() const;
    void SetClaimRewardButton(plat::Button* button);

    // The look in use; null before one is chosen.
    ScoreTierElement* CurrentReward() const noexcept { return _currentReward.try_get(); }

    static void reflect(plat::TypeBuilder<ScoreTierWidget>& t);

private:
    ScoreTierElement* Look(const char* what) const;

    plat::Handle<plat::TextLabel> _textScore;
    StateRewardElement _rewardStateElement;
    std::vector<CurrencyToTierWidget> _currencyToTierWidgets;
    plat::Handle<ScoreTierElement> _currentReward;
};

}  // namespace zarn::tubeway2
