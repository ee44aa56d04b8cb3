/*
 * Polls the cancellation token on each run and pushes one state change event once it is cancelled.
 */
#include "bootstrap/framework/change_state_on_cancel_system.hpp"

#include "bootstrap/model/state_change_event.hpp"

namespace zarn::tubeway2 {

void ChangeStateOnCancelSystem::init(plat::ecs::Systems&) { _fired = false; }

void ChangeStateOnCancelSystem::run(plat::ecs::Systems&) {
    if (_fired || !_token.is_cancellation_requested()) return;
    // A cancelled token stays cancelled, so without the flag each later frame would push another
    // event.
    _fired = true;
    _shared->Events.Push(StateChangeEvent(_toState));
}

}  // namespace zarn::tubeway2
