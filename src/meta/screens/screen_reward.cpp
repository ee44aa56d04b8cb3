/*
 * Shows a claimed reward by creating the widget template listed for its base currency and handing
 * it the context. ApplyContext refreshes the bar, creates the widget, adds the bar, the anchor and
 * a closing step to the context, and only then applies it. When the widget closes, that closing
 * step deactivates the screen, and on_disable brings the bar up to date and destroys the widget.
 * Setup supplies the shared record that on_disable reads.
 */
#include "meta/screens/screen_reward.hpp"

#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/rewards/reward_context.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

namespace zarn::tubeway2 {

void ScreenReward::Setup(SharedData& sharedData) {
    SetupAudioEmitters(owner(), sharedData);
    // Held as a plain pointer, so the record has to outlive this screen or at least its last
    // disable.
    _sharedData = &sharedData;
}

void ScreenReward::ApplyContext(const std::shared_ptr<Context>& context) {
    const auto reward = std::dynamic_pointer_cast<RewardContext>(context);
    // A context of another type, or a null one, leaves the screen as it was.
    if (!reward) return;
    CurrencyBarWidget* bar = _currencyBarWidget.try_get();
    // Puts the wallet's present counts on all labels first; the widget may then set its own
    // currency back to the count before the claim, so this has to come earlier.
    if (bar && reward->SharedData && reward->SharedData->Profile) bar->UpdateWidget(*reward->SharedData->Profile);
    const common::DataTag base = Utility::Currencies::GetBaseCurrencyOrDefault(reward->RewardDataTag);
    const CurrencyToReward* entry = TemplateOf(base);
    const RewardWidget* prefab = entry ? entry->Prefab.try_get() : nullptr;
    plat::RectTransform* root = _root.try_get();
    if (!prefab || !root || !engine()) {
        common::Logs::Game().WarningFormat("The reward screen '{0}' has no widget for the currency {1}; it closes",
                                           owner().name(), base);
        SetActive(false);
        return;
    }
    RewardWidget& widget = engine()->instantiate(*prefab, root);
    widget.owner().set_name(prefab->owner().name());
    // It fills the root.
    widget.transform().set_local_position(plat::Vec3(0.0f));
    widget.transform().set_local_scale(plat::Vec3(1.0f));
    if (plat::RectTransform* rect = plat::as_rect_transform(widget.transform())) {
        rect->set_offset_min(plat::Vec2(0.0f));
        rect->set_offset_max(plat::Vec2(0.0f));
    }
    _widget = plat::Handle<RewardWidget>(&widget);
    // The closure is stored in the context, which can outlive the screen, so it holds a handle
    // that can be tested instead of a bare this.
    const plat::Handle<ScreenReward> self(this);
    // Wraps the caller's action instead of replacing it: the earlier action runs first, then the
    // screen closes.
    reward->OnClosedRewardAction = [before = std::move(reward->OnClosedRewardAction), self] {
        if (before) before();
        if (ScreenReward* screen = self.try_get()) screen->SetActive(false);
    };
    reward->CurrencyBar = plat::Handle<CurrencyBarWidget>(bar);
    reward->Anchor = plat::Handle<plat::RectTransform>(bar ? bar->GetAnchor(base) : nullptr);
    // The widget copies the closed action and reads the bar and the anchor during this call, so
    // the context has to be complete by now.
    widget.ApplyContext(reward);
    widget.owner().set_active(true);
}

void ScreenReward::UpdateHeader(PlayerProfile& profile) {
    if (CurrencyBarWidget* bar = _currencyBarWidget.try_get()) bar->UpdateWidget(profile);
}

void ScreenReward::on_disable() {
    UIScreen::on_disable();
    // The count may have been cut short, or the widget may not touch the bar at all, so the labels
    // are read from the wallet once more.
    if (_sharedData && _sharedData->Profile) UpdateHeader(*_sharedData->Profile);
    if (RewardWidget* widget = _widget.try_get()) widget->owner().destroy();
    _widget.reset();
}

const CurrencyToReward* ScreenReward::TemplateOf(common::DataTag baseCurrency) const {
    // The first entry of a currency wins. The returned pointer refers into the list and is valid
    // only while the list is unchanged.
    for (const CurrencyToReward& entry : _currencyToReward)
        if (entry.Currency == baseCurrency) return &entry;
    return nullptr;
}

void CurrencyToReward::reflect(plat::TypeBuilder<CurrencyToReward>& t) {
    t.field("Currency", &CurrencyToReward::Currency).field("Prefab", &CurrencyToReward::Prefab);
}

void ScreenReward::reflect(plat::TypeBuilder<ScreenReward>& t) {
    t.field("_currencyToReward", &ScreenReward::_currencyToReward)
        .field("_root", &ScreenReward::_root)
        .field("_currencyBarWidget", &ScreenReward::_currencyBarWidget);
}

}  // namespace zarn::tubeway2
