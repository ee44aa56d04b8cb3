#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/async/task.hpp"
#include "ui/framework/ui_transition.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The state-change wipe: plays the animator's "WipeIn" and "WipeOut" triggers and finishes a
// wipe only when its animation calls OnWipedIn or OnWipedOut at its end. It stays active after
// a wipe out; the animation alone uncovers the display.
class ScreenTransition final : public UIScreen, public UITransition::ITransitionScreen {
public:
    static const int Trigger_WipeIn;
    static const int Trigger_WipeOut;

    // A wipe that is still running finishes with false. Throws InvalidOperationException when
    // the screen has no animator.
    plat::async::Task<bool> BeginWipeIn() override;
    plat::async::Task<bool> BeginWipeOut() override;

    // Called by the animation events at the ends of the two animations.
    void OnWipedIn();
    void OnWipedOut();

    // The content rule: each trigger leads to a clip that ends with its event.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
    static void reflect(plat::TypeBuilder<ScreenTransition>& t);

private:
    plat::async::Task<bool> Begin(int trigger);
    void Complete();

    plat::Handle<plat::Animator> _animator;
    std::optional<plat::async::TaskCompletionSource<bool>> _tcs;
};

}  // namespace zarn::tubeway2
