/*
 * Reads and writes the text and pictures of one reward look through handles that may be unset.
 * With an unset handle the getters return an empty string or null and the setters do nothing.
 */
#include "ui/screens/score_tier_element.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

std::string ScoreTierElement::Reward() const {
    const plat::TextLabel* label = _reward.try_get();
    // An empty result can mean a missing label or a label with no text; the caller cannot tell
    // which.
    return label ? label->text() : std::string();
}

void ScoreTierElement::SetReward(std::string text) {
    if (plat::TextLabel* label = _reward.try_get()) label->set_text(std::move(text));
}

std::shared_ptr<plat::Sprite> ScoreTierElement::PortraitImage() const {
    const plat::Image* image = _portraitImage.try_get();
    return image ? image->sprite() : nullptr;
}

void ScoreTierElement::SetPortraitImage(std::shared_ptr<plat::Sprite> sprite) {
    if (plat::Image* image = _portraitImage.try_get()) image->set_sprite(std::move(sprite));
}

std::shared_ptr<plat::Sprite> ScoreTierElement::CurrencyImage() const {
    const plat::Image* image = _currencyImage.try_get();
    return image ? image->sprite() : nullptr;
}

void ScoreTierElement::SetCurrencyImage(std::shared_ptr<plat::Sprite> sprite) {
    if (plat::Image* image = _currencyImage.try_get()) image->set_sprite(std::move(sprite));
}

void ScoreTierElement::reflect(plat::TypeBuilder<ScoreTierElement>& t) {
    // The strings are the registered names and are independent of the C++ names, so renaming a
    // member does not change the name the registry knows.
    t.field("_reward", &ScoreTierElement::_reward)
        .field("_portraitImage", &ScoreTierElement::_portraitImage)
        .field("_currencyImage", &ScoreTierElement::_currencyImage)
        .field("_rewardStateElement", &ScoreTierElement::_rewardStateElement)
        .field("ClaimRewardButton", &ScoreTierElement::ClaimRewardButton);
}

}  // namespace zarn::tubeway2
