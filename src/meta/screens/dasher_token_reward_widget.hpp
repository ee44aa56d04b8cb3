#pragma once

#include <memory>

#include "core/tags/data_tag.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/screens/reward_widget.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ui/slider.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The reward widget of dasher tokens: names the dasher and fills a bar towards its next upgrade
// while it is shown, as its show animation drives SliderBlend from 0 to 1. It closes on the tap
// and leaves the currency bar alone.
class DasherTokenRewardWidget final : public RewardWidget {
public:
    float SliderBlend = 0.0f;

    void ApplyContext(std::shared_ptr<RewardContext> context) override;
    // The overview shows the final count at once.
    void ShowPreview() override;
    void CloseWidget() override;

    static void reflect(plat::TypeBuilder<DasherTokenRewardWidget>& t);

protected:
    void update() override;

private:
    plat::Handle<plat::SceneObject> _upgradeIcon;
    plat::Handle<plat::Slider> _slider;
    plat::Handle<plat::TextLabel> _sliderText;
    plat::Handle<plat::TextLabel> _characterNameText;
    plat::Handle<plat::Image> _fillImage;
    plat::Sprite* _progressBarSprite = nullptr;
    plat::Sprite* _progressBarFullSprite = nullptr;
    NumberInterpolator _sliderInterpolator;
    bool _isDasherUpgradable = false;
    Gamedata::Dasher _dasher;
};

}  // namespace zarn::tubeway2
