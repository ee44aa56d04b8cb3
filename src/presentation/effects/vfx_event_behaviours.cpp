/*
 * Connects animator states to effects and parameters. One behaviour looks up a listener through
 * the animator when its state is entered, then on the chosen edge, enter or exit, passes it each
 * listed effect as a play or stop event. The other mirrors whether its state is active into an
 * animator bool.
 */
#include "presentation/effects/vfx_event_behaviours.hpp"

#include "platform/anim/animator.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"

namespace zarn::tubeway2 {

void TriggerVfxEventBehaviour::on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    // Looked up even when sending is set to exit, because on_state_exit relies on the handle
    // cached here.
    if (!_listener) _listener = animator.get_component<VfxEventListener>();
    if (_useEnter == VfxTransitionType::UseEnter) Send(animator);
}

void TriggerVfxEventBehaviour::on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    if (_useEnter == VfxTransitionType::UseExit) Send(animator);
}

// With _WeightToPass at 1, a second layer still blending at 0.5 sends nothing, and the event is
// not retried later.
void TriggerVfxEventBehaviour::Send(plat::Animator& animator) {
    // Always the second layer's weight, whatever layer the state is on; an exact match.
    if (!(_AllLayers || animator.layer_weight(1) == _WeightToPass)) return;
    VfxEventListener* listener = _listener.try_get();
    // Without a listener the whole list is dropped; nothing is kept for later.
    if (!listener) return;
    for (FxEventObject* effect : _eventObjectList) {
        if (_play == VfxEventType::VfxStopEvent) listener->VfxStopEvent(effect);
        else listener->VfxPlayEvent(effect);
    }
}

void TriggerVfxEventBehaviour::reflect(plat::TypeBuilder<TriggerVfxEventBehaviour>& t) {
    // _listener is left out because it is found at run time.
    t.field("_eventObjectList", &TriggerVfxEventBehaviour::_eventObjectList)
        .field("_useEnter", &TriggerVfxEventBehaviour::_useEnter)
        .field("_play", &TriggerVfxEventBehaviour::_play)
        .field("_AllLayers", &TriggerVfxEventBehaviour::_AllLayers)
        .field("_WeightToPass", &TriggerVfxEventBehaviour::_WeightToPass);
}

void CheckBoolVfxEventBehaviour::on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    animator.set_bool(_parameterName, true);
}

void CheckBoolVfxEventBehaviour::on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    animator.set_bool(_parameterName, false);
}

void CheckBoolVfxEventBehaviour::reflect(plat::TypeBuilder<CheckBoolVfxEventBehaviour>& t) {
    t.field("_parameterName", &CheckBoolVfxEventBehaviour::_parameterName);
}

}  // namespace zarn::tubeway2
