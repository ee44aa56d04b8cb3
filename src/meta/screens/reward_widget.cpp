/*
 * Presents a claimed reward and, after the tap, runs the matching count on the currency bar up to
 * the wallet's balance. ApplyContext fills the widget and puts the bar back to the count before
 * the claim; the tap calls HideReward, which lets update start counting. update follows Blend and
 * calls CloseWidget once the balance is reached, and that runs the closed action taken from the
 * context. The wallet has to hold the reward before ApplyContext, because the starting count is
 * worked out backwards from the balance.
 */
#include "meta/screens/reward_widget.hpp"

#include <limits>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/utils/truncate_to_int.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "meta/screens/currency_bar_widget.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system_renderer.hpp"
#include "ui/framework/rect_transform_extensions.hpp"
#include "ui/widgets/unowned_sprite.hpp"

namespace zarn::tubeway2 {

const int RewardWidget::s_hide = plat::animator_id("Hide");
const int RewardWidget::s_show = plat::animator_id("Show");
const int RewardWidget::s_showOverview = plat::animator_id("ShowOverview");

void RewardWidget::ApplyContext(std::shared_ptr<RewardContext> context) {
    if (!context) return;
    // Bar, Balance and CountFromTheClaim all read this member, so it is set before they are used.
    _currentRewardContext = context;
    SetParticleMaterial(*context);
    SetTexts(plat::to_text(context->Amount), context->Title);
    _onTapAction = context->OnTapAction;
    _onClosedRewardAction = context->OnClosedRewardAction;
    SetIcons(*context);
    MoveParticlesOntoTheBar(*context);
    _currencyCounterInterpolator = CountFromTheClaim();
    // The wallet already includes the reward, so the bar is set back to the earlier count to have
    // something to count up from.
    if (CurrencyBarWidget* bar = Bar()) bar->UpdateCurrency(context->RewardDataTag, _currencyCounterInterpolator.Begin);
    // Each call adds another listener and on_disable removes them, so a context is meant to be
    // applied once per activation; a second one would run the tap action twice.
    if (plat::Button* button = ClaimButton())
        button->on_click().add_listener([this] {
            if (_onTapAction) _onTapAction();
            HideReward();
        });
    if (plat::Animator* animator = WidgetAnimator()) animator->set_trigger(s_show);
}

void RewardWidget::HideReward() {
    if (plat::Animator* animator = WidgetAnimator()) animator->set_trigger(s_hide);
    // From here update counts, but the value moves only as the hide animation changes Blend.
    _isInterpolatorEnabled = true;
}

void RewardWidget::update() {
    if (!_isInterpolatorEnabled || !_currentRewardContext) return;
    _currencyCounterInterpolator.Blend = Blend;
    const std::int32_t value = _currencyCounterInterpolator.Update();
    if (CurrencyBarWidget* bar = Bar()) bar->UpdateCurrency(_currentRewardContext->RewardDataTag, value);
    // The balance is read again on each update and compared with the shown value, so the widget
    // stays open until the count has caught up with the wallet.
    if (value < Balance()) return;
    CloseWidget();
    _isInterpolatorEnabled = false;
}

void RewardWidget::ConvertToPreview(plat::Transform& overviewRoot, float scale) {
    // Switches off the whole scene object that carries the particle system, not just its emission.
    if (plat::ParticleSystem* scaler = _particleSystemScaler.try_get()) scaler->owner().set_active(false);
    // Local scale and position are relative to the parent, so they are set after the move to the
    // overview root.
    transform().set_parent(&overviewRoot);
    transform().set_local_scale(plat::Vec3(scale));
    transform().set_local_position(plat::Vec3(0.0f));
}

void RewardWidget::ShowPreview() {
    if (plat::Animator* animator = WidgetAnimator()) animator->set_trigger(s_showOverview);
}

void RewardWidget::CloseWidget() {
    owner().set_active(false);
    // Runs last because the action can close the screen that owns this widget.
    if (_onClosedRewardAction) _onClosedRewardAction();
}

void RewardWidget::on_disable() {
    // Clears the tap listener, which captures this widget, along with any other listener on the
    // button.
    if (plat::Button* button = ClaimButton()) button->on_click().remove_all_listeners();
}

// The material is wrapped in a shared_ptr that has no owner: it points at the context's material
// without counting a reference, so the material has to outlive its use by the renderer.
void RewardWidget::SetParticleMaterial(const RewardContext& context) {
    plat::ParticleSystem* particles = _particleSystem.try_get();
    if (!particles) return;
    if (auto* renderer = particles->owner().get_component<plat::ParticleSystemRenderer>())
        renderer->set_shared_material(
            std::shared_ptr<plat::Material>(std::shared_ptr<plat::Material>(), context.CurrencyMaterial));
}

void RewardWidget::SetTexts(const std::string& amount, const std::string& title) {
    if (plat::TextLabel* label = _amount.try_get()) label->set_text(amount);
    if (plat::TextLabel* label = _titleText.try_get()) label->set_text(title);
}

void RewardWidget::SetIcons(const RewardContext& context) {
    if (plat::Image* image = _currencyImage.try_get()) image->set_sprite(UnownedSprite(context.CurrencyIcon));
    if (plat::Image* image = _portraitImage.try_get()) image->set_sprite(UnownedSprite(context.PortraitSprite));
}

void RewardWidget::MoveParticlesOntoTheBar(const RewardContext& context) {
    // Without the bar's anchor for its currency the particles stay where they were authored.
    const plat::RectTransform* anchor = context.Anchor.try_get();
    plat::RectTransform* particles = _particleAnchor.try_get();
    if (!anchor || !particles) return;
    // The anchor sits on the bar and the particles in this widget, so the position is converted
    // between the two rects instead of being copied.
    particles->set_anchored_position(RectTransformExtensions::SwitchToRectTransform(*anchor, *particles));
}

CurrencyBarWidget* RewardWidget::Bar() const {
    return _currentRewardContext ? _currentRewardContext->CurrencyBar.try_get() : nullptr;
}

std::int32_t RewardWidget::Balance() const {
    if (!_currentRewardContext || !_currentRewardContext->SharedData || !_currentRewardContext->SharedData->Profile)
        return 0;
    // This read can change the wallet: a currency without a pair gets one added.
    return PlayerProfileHelper::GetOrAddCurrency(*_currentRewardContext->SharedData->Profile,
                                                 _currentRewardContext->RewardDataTag)
        .Count;
}

// A balance of 120 after a claim of 50 counts from 70 to 120. The subtraction is done in double,
// so it cannot overflow a 32-bit integer before the result is turned back into one.
NumberInterpolator RewardWidget::CountFromTheClaim() const {
    const std::int32_t balance = Balance();
    const std::int32_t amount = _currentRewardContext ? _currentRewardContext->Amount : 0;
    return NumberInterpolator(common::TruncateToInt(static_cast<double>(balance) - amount), balance,
                              std::numeric_limits<float>::max());
}

void RewardWidget::reflect(plat::TypeBuilder<RewardWidget>& t) {
    // Blend is the one field marked Animatable, since the widget's clips drive it; the others are
    // references to parts of the widget.
    t.field("_particleSystem", &RewardWidget::_particleSystem)
        .field("_particleSystemScaler", &RewardWidget::_particleSystemScaler)
        .field("_particleAnchor", &RewardWidget::_particleAnchor)
        .field("_claimButton", &RewardWidget::_claimButton)
        .field("_amount", &RewardWidget::_amount)
        .field("_titleText", &RewardWidget::_titleText)
        .field("_portraitImage", &RewardWidget::_portraitImage)
        .field("_currencyImage", &RewardWidget::_currencyImage)
        .field("_animator", &RewardWidget::_animator)
        .field("Blend", &RewardWidget::Blend, plat::Animatable);
}

}  // namespace zarn::tubeway2
