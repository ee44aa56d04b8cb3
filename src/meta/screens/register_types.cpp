/*
 * Registers the reward screen, its widgets and the records their reflected fields are made of.
 */
#include "meta/screens/register_types.hpp"

#include "meta/screens/currency_bar_widget.hpp"
#include "meta/screens/currency_to_reward.hpp"
#include "meta/screens/dasher_token_reward_widget.hpp"
#include "meta/screens/mystery_reward_widget.hpp"
#include "meta/screens/reward_widget.hpp"
#include "meta/screens/screen_reward.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::meta_screens {

void register_types(plat::TypeRegistry& registry) {
    // Records come before the component whose fields hold them: the references are part of a
    // tuple, and the tuples are the bar's list.
    registry.record<CurrencyBarWidget::CurrencyReferences>("CurrencyBarWidget.CurrencyReferences");
    registry.record<CurrencyBarWidget::CurrencyTuple>("CurrencyBarWidget.CurrencyTuple");
    registry.component<CurrencyBarWidget>("CurrencyBarWidget");
    registry.component<RewardWidget>("RewardWidget");
    // The second type argument names the base class, whose reflected fields this class's own
    // reflect does not repeat.
    registry.component<DasherTokenRewardWidget, RewardWidget>("DasherTokenRewardWidget");
    registry.component<MysteryRewardWidget>("MysteryRewardWidget");
    registry.record<CurrencyToReward>("CurrencyToReward");
    registry.component<ScreenReward, UIScreen>("ScreenReward");
}

}  // namespace zarn::tubeway2::meta_screens
