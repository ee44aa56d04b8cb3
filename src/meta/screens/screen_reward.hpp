#pragma once

#include <memory>
#include <vector>

#include "meta/screens/currency_bar_widget.hpp"
#include "meta/screens/currency_to_reward.hpp"
#include "meta/screens/reward_widget.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/i_contexted_screen.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class PlayerProfile;
struct SharedData;

// One claimed reward over the menu: the widget of its base currency above a currency bar that
// counts up once the player taps. The screen closes when its widget closes.
class ScreenReward final : public UIScreen, public IContextedScreen {
public:
    void Setup(SharedData& sharedData);
    // Takes a RewardContext only. A base currency without a widget template shows nothing and
    // closes the screen again, with a warning.
    void ApplyContext(const std::shared_ptr<Context>& context) override;
    void UpdateHeader(PlayerProfile& profile);

    // The widget shown now; null between rewards.
    RewardWidget* Widget() const { return _widget.try_get(); }

    static void reflect(plat::TypeBuilder<ScreenReward>& t);

protected:
    void on_disable() override;

private:
    const CurrencyToReward* TemplateOf(common::DataTag baseCurrency) const;

    std::vector<CurrencyToReward> _currencyToReward;
    plat::Handle<plat::RectTransform> _root;
    plat::Handle<CurrencyBarWidget> _currencyBarWidget;
    SharedData* _sharedData = nullptr;
    plat::Handle<RewardWidget> _widget;
};

}  // namespace zarn::tubeway2
