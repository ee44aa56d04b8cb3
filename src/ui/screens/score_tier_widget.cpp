/*
 * Lets a currency pick one active reward look from a list and passes later reward calls on to that
 * look. SetRewardCurrencyType has to find a look first; until then the reward getters return an
 * empty value, the setters change nothing on a look, and Look logs an error. The score text and
 * the widget's own reward state do not depend on that choice.
 */
#include "ui/screens/score_tier_widget.hpp"

#include "core/log/logs.hpp"
#include "meta/model/currencies.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ScoreTierWidget::SetRewardCurrencyType(common::DataTag currency) {
    // Entries are compared with the base currency, so variants that share a base lead to the same
    // look.
    const common::DataTag base = Utility::Currencies::GetBaseCurrencyOrDefault(currency);
    for (const CurrencyToTierWidget& entry : _currencyToTierWidgets) {
        ScoreTierElement* look = entry.ScoreTier.try_get();
        if (!look) continue;
        look->owner().set_active(false);
        // The loop runs on after a match, so with duplicate currencies the last entry with a live
        // look wins. With no match the earlier choice stays.
        if (entry.Currency == base) _currentReward = entry.ScoreTier;
    }
    // Activation waits until the loop is over; done inside it, a later entry pointing to the same
    // look would switch it off again.
    if (ScoreTierElement* current = _currentReward.try_get()) current->owner().set_active(true);
}

ScoreTierElement* ScoreTierWidget::Look(const char* what) const {
    ScoreTierElement* look = _currentReward.try_get();
    if (!look)
        common::Logs::Default().ErrorFormat("ScoreTierWidget '{0}': {1} before a reward look was chosen",
                                            owner().name(), what);
    return look;
}

void ScoreTierWidget::SetState(RewardState state) {
    // Set before the look is requested, so the widget's own display changes even when no look has
    // been chosen.
    _rewardStateElement.SetState(state);
    if (ScoreTierElement* look = Look("SetState")) look->SetState(state);
}

std::string ScoreTierWidget::Score() const {
    const plat::TextLabel* label = _textScore.try_get();
    return label ? label->text() : std::string();
}

void ScoreTierWidget::SetScore(std::string text) {
    if (plat::TextLabel* label = _textScore.try_get()) label->set_text(std::move(text));
}

std::string ScoreTierWidget::Reward() const {
    const ScoreTierElement* look = Look("Reward");
    return look ? look->Reward() : std::string();
}

void ScoreTierWidget::SetReward(std::string text) {
    if (ScoreTierElement* look = Look("Reward")) look->SetReward(std::move(text));
}

std::shared_ptr<plat::Sprite> ScoreTierWidget::PortraitIcon() const {
    const ScoreTierElement* look = Look("PortraitIcon");
    return look ? look->PortraitImage() : nullptr;
}

void ScoreTierWidget::SetPortraitIcon(std::shared_ptr<plat::Sprite> sprite) {
    if (ScoreTierElement* look = Look("PortraitIcon")) look->SetPortraitImage(std::move(sprite));
}

std::shared_ptr<plat::Sprite> ScoreTierWidget::CurrencyIcon() const {
    const ScoreTierElement* look = Look("CurrencyIcon");
    return look ? look->CurrencyImage() : nullptr;
}

void ScoreTierWidget::SetCurrencyIcon(std::shared_ptr<plat::Sprite> sprite) {
    if (ScoreTierElement* look = Look("CurrencyIcon")) look->SetCurrencyImage(std::move(sprite));
}

plat::Button* ScoreTierWidget::ClaimRewardButton() const {
    // Null has two causes: no look chosen, which is logged, or a look without a button, which is
    // not.
    const ScoreTierElement* look = Look("ClaimRewardButton");
    return look ? look->ClaimRewardButton.try_get() : nullptr;
}

void ScoreTierWidget::SetClaimRewardButton(plat::Button* button) {
    if (ScoreTierElement* look = Look("ClaimRewardButton"))
        look->ClaimRewardButton = plat::Handle<plat::Button>(button);
}

void CurrencyToTierWidget::reflect(plat::TypeBuilder<CurrencyToTierWidget>& t) {
    t.field("Currency", &CurrencyToTierWidget::Currency).field("ScoreTier", &CurrencyToTierWidget::ScoreTier);
}

void ScoreTierWidget::reflect(plat::TypeBuilder<ScoreTierWidget>& t) {
    // _currentReward is not registered: it is runtime state, set by SetRewardCurrencyType.
    t.field("_textScore", &ScoreTierWidget::_textScore)
        .field("_rewardStateElement", &ScoreTierWidget::_rewardStateElement)
        .field("_currencyToTierWidgets", &ScoreTierWidget::_currencyToTierWidgets);
}

}  // namespace zarn::tubeway2
