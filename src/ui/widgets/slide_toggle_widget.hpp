#pragma once

#include "platform/anim/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/ui/toggle.hpp"

namespace zarn::tubeway2 {

// An animated on/off switch: while active, the animator bool "Toggled" of its object follows
// the toggle of its object.
class SlideToggleWidget final : public plat::Component {
public:
    SlideToggleWidget();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    plat::Handle<plat::Toggle> _toggle;
    plat::Handle<plat::Animator> _animator;
    int _toggleParam;
    plat::ListenerId _listener = 0;
};

}  // namespace zarn::tubeway2
