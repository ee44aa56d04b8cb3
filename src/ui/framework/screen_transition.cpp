/*
 * Plays wipe animations and lets callers await their end. Begin fires an animator trigger and
 * leaves a completion source in _tcs; an animation event at the end of the clip calls back into
 * Complete, which resolves it. A wipe that finishes gives true, one replaced by a newer wipe gives
 * false. Since the task depends on that event, CheckContent verifies beforehand that the
 * controller takes both triggers and that their clips end with the right events.
 */
#include "ui/framework/screen_transition.hpp"

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/runtime_animator_controller.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

// These names must match the literals in CheckContent, which looks triggers up by name while Begin
// sets them by id.
const int ScreenTransition::Trigger_WipeIn = plat::animator_id("WipeIn");
const int ScreenTransition::Trigger_WipeOut = plat::animator_id("WipeOut");

plat::async::Task<bool> ScreenTransition::BeginWipeIn() { return Begin(Trigger_WipeIn); }

plat::async::Task<bool> ScreenTransition::BeginWipeOut() { return Begin(Trigger_WipeOut); }

plat::async::Task<bool> ScreenTransition::Begin(int trigger) {
    plat::Animator* animator = _animator.try_get();
    // Begin is no coroutine, so this is thrown at the call itself and not through the task.
    if (!animator)
        throw plat::InvalidOperationException("the transition screen '" + owner().name() + "' has no animator");
    SetActive(true);
    // Bound and in its state before the trigger, even on the frame the screen came on.
    animator->update(0.0f);
    animator->set_trigger(trigger);
    if (_tcs) {
        // The wipe it replaces ends here; its caller resumes.
        plat::async::TaskCompletionSource<bool> superseded = std::move(*_tcs);
        // Emptied before the old caller resumes, so that it does not find its own finished wipe
        // still pending.
        _tcs.reset();
        superseded.try_set_result(false);
    }
    _tcs.emplace();
    return _tcs->task();
}

void ScreenTransition::OnWipedIn() { Complete(); }

void ScreenTransition::OnWipedOut() { Complete(); }

void ScreenTransition::Complete() {
    // An event that arrives with no wipe pending is ignored.
    if (!_tcs) return;
    plat::async::TaskCompletionSource<bool> done = std::move(*_tcs);
    // Cleared before the result is set: the resumed caller may begin the next wipe at once, and a
    // later reset would discard that new source.
    _tcs.reset();
    done.try_set_result(true);
}

namespace {

// Allows for rounding in authored times: in a clip of length 0.5 an event at 0.49995 counts as the
// end, one at 0.499 does not.
constexpr float kEndTolerance = 1e-4f;

bool TakesTrigger(const plat::AnimatorTransition& transition, std::string_view trigger) {
    for (const plat::AnimatorCondition& c : transition.conditions)
        if (c.parameter == trigger && c.mode == plat::AnimatorConditionMode::If) return true;
    return false;
}

bool EndsWith(const plat::AnimationClip& clip, std::string_view event) {
    for (const plat::AnimationEvent& e : clip.events)
        if (e.function == event && e.time >= clip.length - kEndTolerance) return true;
    return false;
}

void CheckWipe(const plat::RuntimeAnimatorController& controller, std::string_view trigger, std::string_view event,
               std::vector<std::string>& problems) {
    // The caller must have checked that the root is not null.
    const plat::AnimatorController& root = *controller.root();
    bool taken = false;
    for (const plat::AnimatorLayer& layer : root.layers)
        for (const plat::AnimatorTransition& transition : layer.transitions) {
            if (!TakesTrigger(transition, trigger)) continue;
            // Set before the target state is looked up, so an unknown state is not also reported
            // as a trigger nobody takes.
            taken = true;
            const int to = layer.state_index(transition.to);
            if (to < 0) continue;  // the controller's own check names it
            const std::shared_ptr<plat::AnimationClip> clip =
                controller.effective_clip(layer.states[static_cast<std::size_t>(to)].clip);
            // A state without a clip fails as well, since nothing would then raise the event that
            // ends the wipe.
            if (!clip || !EndsWith(*clip, event))
                problems.push_back("the state '" + transition.to + "' that the trigger '" + std::string(trigger) +
                                   "' starts does not end with the event " + std::string(event) +
                                   ", so the wipe would never finish");
        }
    if (!taken)
        problems.push_back("no transition of its animator's controller takes the trigger '" + std::string(trigger) +
                           "'");
}

}  // namespace

void ScreenTransition::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                    std::vector<std::string>&) {
    const auto* screen = dynamic_cast<const ScreenTransition*>(&instance);
    // An object of another type is passed over without a problem being noted.
    if (!screen) return;
    const plat::Animator* animator = screen->_animator.try_get();
    if (!animator) {
        problems.push_back("it has no animator");
        // Stops here because the checks below read through the animator; the missing controller
        // further down returns for the same reason.
        return;
    }
    if (&animator->owner() != &screen->owner())
        problems.push_back("its animator is on another object ('" + animator->owner().name() +
                           "'), which the wipe events do not reach");
    const std::shared_ptr<plat::RuntimeAnimatorController>& controller = animator->controller();
    if (!controller || !controller->root()) {
        problems.push_back("its animator has no controller");
        return;
    }
    CheckWipe(*controller, "WipeIn", "OnWipedIn", problems);
    CheckWipe(*controller, "WipeOut", "OnWipedOut", problems);
}

void ScreenTransition::reflect(plat::TypeBuilder<ScreenTransition>& t) {
    // The two method names are the ones CheckContent expects as event functions in the clips, so
    // renaming one means changing both places and the clips.
    t.field("_animator", &ScreenTransition::_animator)
        .method("OnWipedIn", &ScreenTransition::OnWipedIn)
        .method("OnWipedOut", &ScreenTransition::OnWipedOut);
}

}  // namespace zarn::tubeway2
