#pragma once

#include <memory>
#include <string>

#include "meta/model/rewards/state_reward_element.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// One reward look of a score-ladder tier: the reward's text, the portrait and currency
// pictures, the look's reward-state display and its claim button.
class ScoreTierElement final : public plat::Component {
public:
    // The reward label's text; empty without a label.
    std::string Reward() const;
    void SetReward(std::string text);
    std::shared_ptr<plat::Sprite> PortraitImage() const;
    void SetPortraitImage(std::shared_ptr<plat::Sprite> sprite);
    std::shared_ptr<plat::Sprite> CurrencyImage() const;
    void SetCurrencyImage(std::shared_ptr<plat::Sprite> sprite);
    StateRewardElement& GetStateRewardElement() noexcept { return _rewardStateElement; }

    // Hands the state to its reward-state display.
    void SetState(RewardState state) { _rewardStateElement.SetState(state); }

    plat::Handle<plat::Button> ClaimRewardButton;

    static void reflect(plat::TypeBuilder<ScoreTierElement>& t);

private:
    plat::Handle<plat::TextLabel> _reward;
    plat::Handle<plat::Image> _portraitImage;
    plat::Handle<plat::Image> _currencyImage;
    StateRewardElement _rewardStateElement;
};

}  // namespace zarn::tubeway2
