/*
 * Shows claimed dasher tokens as a bar that fills from the count before the claim to the count
 * after it, measured against the token cost of the dasher's next level. ApplyContext stores the
 * dasher and the interpolator and starts the count at once; update then moves the bar each frame
 * as SliderBlend changes. It does not call the base ApplyContext but repeats the steps it needs,
 * so a change to the base version has to be considered here too. The tap closes the widget
 * directly, without the base class's count on the currency bar.
 */
#include "meta/screens/dasher_token_reward_widget.hpp"

#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/gamedata/dasher_upgrades.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/widgets/unowned_sprite.hpp"

namespace zarn::tubeway2 {

void DasherTokenRewardWidget::ApplyContext(std::shared_ptr<RewardContext> context) {
    if (!context) return;
    // Stored first because CountFromTheClaim reads the balance and the amount through it.
    _currentRewardContext = context;
    SetParticleMaterial(*context);
    const common::DataTag dasher = Utility::Currencies::GetDasherByCurrency(context->RewardDataTag);
    _onClosedRewardAction = context->OnClosedRewardAction;
    SetTexts(plat::format("+{0}", context->Amount), context->Title);
    // A dasher the roster does not list is shown without a name.
    const CharacterMetaInfo* meta =
        context->CharactersDataConfig ? context->CharactersDataConfig->GetCharacterMetaByTag(dasher) : nullptr;
    if (plat::TextLabel* name = _characterNameText.try_get()) name->set_text(meta ? meta->Name : std::string());
    _onTapAction = context->OnTapAction;
    SetIcons(*context);

    // Kept as a member because update asks again whether this dasher can be upgraded.
    _dasher = context->DasherCollection
                  ? Gamedata::DasherCollectionHelper::GetDasherOrDefault(*context->DasherCollection, dasher)
                  : Gamedata::DasherCollectionHelper::GetEmptyDasher();
    PlayerProfile* profile = context->SharedData ? context->SharedData->Profile.get() : nullptr;
    // Without a profile the dasher counts as level 1.
    const std::int32_t level = profile ? profile->GetDasherLevel(dasher) : 1;
    Gamedata::DasherUpgradeStep next;
    // Looks for the step to the following level: at level 3 it asks for level 4. When there is
    // none, next.TokenCost is not used and the bar's maximum becomes 1.
    _isDasherUpgradable =
        Gamedata::CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(_dasher, level + 1, next);

    // With a balance of 30 after a claim of 10 and a next step costing 50, the bar starts at 20 of
    // 50 and ends at 30 of 50.
    _sliderInterpolator = CountFromTheClaim();
    if (plat::Slider* slider = _slider.try_get()) {
        slider->set_max_value(_isDasherUpgradable ? static_cast<float>(next.TokenCost) : 1.0f);
        slider->set_value(static_cast<float>(_sliderInterpolator.Begin));
    }
    // Set here and not on the tap, unlike the base class, so IsCounting is already true while the
    // widget waits for the tap.
    _isInterpolatorEnabled = true;
    if (plat::Button* button = ClaimButton())
        button->on_click().add_listener([this] {
            if (plat::Animator* animator = WidgetAnimator()) animator->set_trigger(s_hide);
            if (_onTapAction) _onTapAction();
            CloseWidget();
        });
    if (plat::Animator* animator = WidgetAnimator()) animator->set_trigger(s_show);
}

void DasherTokenRewardWidget::update() {
    if (!_isInterpolatorEnabled) return;
    // SliderBlend is copied on every update because the animation writes the field, not the
    // interpolator.
    _sliderInterpolator.Blend = SliderBlend;
    const std::int32_t value = _sliderInterpolator.Update();
    plat::Slider* slider = _slider.try_get();
    const float max = slider ? slider->max_value() : 1.0f;
    if (slider) slider->set_value(static_cast<float>(value));
    if (plat::TextLabel* text = _sliderText.try_get())
        text->set_text(_isDasherUpgradable ? plat::format("{0} / {1}", value, max) : plat::to_text(value));
    // Below the maximum the bar is not full and the rest is skipped. A count from 45 to 55 against
    // a cost of 50 gets past this at 50; with no next level the maximum is 1, so a count of 1 is
    // enough.
    if (max > static_cast<float>(value)) return;
    if (plat::Image* fill = _fillImage.try_get()) fill->set_sprite(UnownedSprite(_progressBarFullSprite));
    PlayerProfile* profile = _currentRewardContext && _currentRewardContext->SharedData
                                 ? _currentRewardContext->SharedData->Profile.get()
                                 : nullptr;
    Gamedata::DasherUpgradeStep step;
    // A full bar alone does not show the icon: CanUpgrade decides from the profile, and without
    // one the icon is hidden.
    const bool canUpgrade = profile && Gamedata::DasherUpgradeHelper::CanUpgrade(_dasher, *profile, step);
    if (plat::SceneObject* icon = _upgradeIcon.try_get()) icon->set_active(canUpgrade);
}

// update does nothing while the flag is down, so the flag is raised for exactly one pass with the
// blend at 1 and then lowered to keep later frames from counting. SliderBlend has to be set too,
// since update copies it over the interpolator's blend.
void DasherTokenRewardWidget::ShowPreview() {
    RewardWidget::ShowPreview();
    SliderBlend = 1.0f;
    _sliderInterpolator.Blend = 1.0f;
    _isInterpolatorEnabled = true;
    update();
    _isInterpolatorEnabled = false;
}

void DasherTokenRewardWidget::CloseWidget() {
    RewardWidget::CloseWidget();
    // The base class lowers this flag in its own update, which this class replaces, so it is
    // lowered here.
    _isInterpolatorEnabled = false;
}

void DasherTokenRewardWidget::reflect(plat::TypeBuilder<DasherTokenRewardWidget>& t) {
    t.field("_upgradeIcon", &DasherTokenRewardWidget::_upgradeIcon)
        .field("_slider", &DasherTokenRewardWidget::_slider)
        .field("_sliderText", &DasherTokenRewardWidget::_sliderText)
        .field("_characterNameText", &DasherTokenRewardWidget::_characterNameText)
        .field("_fillImage", &DasherTokenRewardWidget::_fillImage)
        .field("_progressBarSprite", &DasherTokenRewardWidget::_progressBarSprite)
        .field("_progressBarFullSprite", &DasherTokenRewardWidget::_progressBarFullSprite)
        .field("SliderBlend", &DasherTokenRewardWidget::SliderBlend, plat::Animatable);
}

}  // namespace zarn::tubeway2
