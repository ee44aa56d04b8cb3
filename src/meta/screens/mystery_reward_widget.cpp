/*
 * Fills one line of a mystery box's content list from a weighted reward and the look configured
 * for its base currency. Each label or image is optional: a missing one is skipped and the others
 * are still filled.
 */
#include "meta/screens/mystery_reward_widget.hpp"

#include <memory>

#include "localization/model/localization.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/currencies.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/widgets/unowned_sprite.hpp"

namespace zarn::tubeway2 {

void MysteryRewardWidget::Init(const Gamedata::WeightedReward& reward, const CurrencyConfig& config) {
    // The look is found by base currency, so a reward in one dasher's token currency takes the
    // look of its base currency. Name, icon and colour all come from this one entry.
    const CurrencyConfig::CurrencyReference& look =
        config.GetCurrencyConfig(Utility::Currencies::GetBaseCurrencyOrDefault(reward.RewardType));
    if (plat::TextLabel* name = _name.try_get()) {
        name->set_text(localization::Localization::GetString(look.CurrencyLocalizationKey));
        name->set_color(look.Color);
    }
    if (plat::Image* icon = _currency.try_get()) icon->set_sprite(UnownedSprite(look.Icon));
    if (plat::TextLabel* amount = _amount.try_get()) {
        amount->set_color(look.Color);
        // Equal bounds show a single number: 5 and 5 give "5", while 5 and 10 give "5 - 10".
        amount->set_text(reward.AmountMin == reward.AmountMax
                             ? plat::to_text(reward.AmountMin)
                             : plat::format("{0} - {1}", reward.AmountMin, reward.AmountMax));
    }
}

void MysteryRewardWidget::reflect(plat::TypeBuilder<MysteryRewardWidget>& t) {
    t.field("_currency", &MysteryRewardWidget::_currency)
        .field("_name", &MysteryRewardWidget::_name)
        .field("_amount", &MysteryRewardWidget::_amount);
}

}  // namespace zarn::tubeway2
