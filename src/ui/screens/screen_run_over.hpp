#pragma once

#include <cstdint>
#include <functional>

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ui/button.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/widgets/ui_interpolated_number.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

struct SharedData;

// The end of a run: counts up the run's coins and score, celebrates a new high score and leads
// back home through its continue button.
class ScreenRunOver final : public UIScreen {
public:
    static const int TriggerNewHighscore;

    // Binds the continue button (once per screen, it locks itself and calls the action) and hands
    // the animator to the timelines under its tag.
    void Init(SharedData& sharedData, std::function<void()> continueAction);

    // The counters count up from 0; the animation plays for a score above the stored high score.
    void UpdateReport(std::int32_t coinsEarned, std::int32_t scoreEarned, bool isNewHighScore);

    void OnContinue();

    static void reflect(plat::TypeBuilder<ScreenRunOver>& t);

protected:
    void on_enable() override;
    void update() override;
    void on_destroy() override;

private:
    plat::Handle<plat::Animator> _animator;
    common::DataTag _animatorTag{};
    plat::Handle<UIInterpolatedNumber> _coins;
    plat::Handle<UIInterpolatedNumber> _score;
    plat::Handle<UIInterpolatedNumber> _score_outline;
    plat::Handle<plat::Button> _continueButton;
    SharedData* _sharedData = nullptr;
    std::function<void()> _continueAction;
    bool _posed = false;
};

}  // namespace zarn::tubeway2
