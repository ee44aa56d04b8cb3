#pragma once

#include "platform/async/task.hpp"
#include "ui/framework/ui_transition.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// The waiting overlay: shown and hidden at once.
class ScreenWaiting final : public UIScreen, public UITransition::ITransitionScreen {
public:
    plat::async::Task<bool> BeginWipeIn() override;
    plat::async::Task<bool> BeginWipeOut() override;
};

}  // namespace zarn::tubeway2
