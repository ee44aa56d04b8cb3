#pragma once

#include <functional>
#include <memory>

#include "meta/model/rewards/reward_context.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/widgets/number_interpolator.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class CurrencyBarWidget;

// Shows one claimed reward, waits for the tap, then counts the currency bar up from the balance
// before the claim to the balance as its hide animation drives Blend from 0 to 1, and closes
// itself once the bar reaches the balance. It only displays: the claim is booked already.
class RewardWidget : public plat::Component {
public:
    static const int s_hide;
    static const int s_show;
    static const int s_showOverview;

    // Driven by the widget's clips; the count follows it.
    float Blend = 0.0f;

    virtual void ApplyContext(std::shared_ptr<RewardContext> context);
    // The tap: hides the widget and starts the count.
    void HideReward();
    // Makes the widget a shrunk entry of an overview of several rewards.
    void ConvertToPreview(plat::Transform& overviewRoot, float scale);
    virtual void ShowPreview();
    // Deactivates the widget, then runs the closed action.
    virtual void CloseWidget();

    bool IsCounting() const noexcept { return _isInterpolatorEnabled; }

    static void reflect(plat::TypeBuilder<RewardWidget>& t);

protected:
    void update() override;
    void on_disable() override;

    void SetParticleMaterial(const RewardContext& context);
    void SetTexts(const std::string& amount, const std::string& title);
    void SetIcons(const RewardContext& context);
    plat::Animator* WidgetAnimator() const { return _animator.try_get(); }
    plat::Button* ClaimButton() const { return _claimButton.try_get(); }
    // The bar of the context, or null.
    CurrencyBarWidget* Bar() const;
    // The wallet count of the reward's currency; 0 without a profile.
    std::int32_t Balance() const;
    // Counts from the balance before the claim (the balance less Amount) to the balance; its
    // first update works the value out whatever the blend.
    NumberInterpolator CountFromTheClaim() const;

    std::shared_ptr<RewardContext> _currentRewardContext;
    std::function<void()> _onTapAction;
    std::function<void()> _onClosedRewardAction;
    bool _isInterpolatorEnabled = false;

private:
    void MoveParticlesOntoTheBar(const RewardContext& context);

    plat::Handle<plat::ParticleSystem> _particleSystem;
    plat::Handle<plat::ParticleSystem> _particleSystemScaler;
    plat::Handle<plat::RectTransform> _particleAnchor;
    plat::Handle<plat::Button> _claimButton;
    plat::Handle<plat::TextLabel> _amount;
    plat::Handle<plat::TextLabel> _titleText;
    plat::Handle<plat::Image> _portraitImage;
    plat::Handle<plat::Image> _currencyImage;
    plat::Handle<plat::Animator> _animator;
    NumberInterpolator _currencyCounterInterpolator;
};

}  // namespace zarn::tubeway2
