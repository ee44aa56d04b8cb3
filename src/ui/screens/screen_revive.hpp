#pragma once

#include <cstdint>
#include <functional>

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "player/model/configs/revive_config.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/widgets/ui_button_state.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

struct SharedData;

// The offer to go on after a death: pay the price in keys (the run's own keys count) or give
// up. Either answer locks both buttons; the timelines they start hide the screen.
class ScreenRevive final : public UIScreen {
public:
    static const int NotEnoughKeysTrigger;

    void Init(SharedData& sharedData, std::function<void()> quitAction, std::function<void()> reviveAction,
              const ReviveConfig& reviveConfig);

    // Banked keys and those of the unfinished run; at most the int range's end.
    std::int32_t KeysOwned() const;
    std::int32_t CoinsOwned() const;

    void OnRevive();
    void OnQuit();

    static void reflect(plat::TypeBuilder<ScreenRevive>& t);

protected:
    void on_enable() override;
    void on_destroy() override;

private:
    void SetInteractable(bool interactable);
    bool IsLocked() const;
    void RemoveListeners();

    plat::Handle<plat::Animator> _animator;
    common::DataTag _animatorTag{};
    plat::Handle<plat::TextLabel> _coins;
    plat::Handle<plat::TextLabel> _keys;
    plat::Handle<plat::TextLabel> _keysCost;
    plat::Handle<plat::Button> _quitButton;
    plat::Handle<plat::Button> _reviveButton;
    plat::Handle<UIButtonState> _buttonState;
    SharedData* _sharedData = nullptr;
    ReviveConfig _reviveConfig;
    std::function<void()> _quitAction;
    std::function<void()> _reviveAction;
};

}  // namespace zarn::tubeway2
