/*
 * Sums the frame deltas and pushes one state change event when the sum reaches the span.
 */
#include "bootstrap/framework/change_state_after_time_system.hpp"

#include "bootstrap/model/state_change_event.hpp"

namespace zarn::tubeway2 {

void ChangeStateAfterTimeSystem::init(plat::ecs::Systems&) {
    _secondsPassed = 0.0f;
    _fired = false;
}

void ChangeStateAfterTimeSystem::run(plat::ecs::Systems&) {
    _secondsPassed += _shared->Time.Delta;
    // Equality fires too: with a span of 2 s and deltas of 0.5 the fourth frame makes the request.
    if (_fired || plat::to_seconds(_timespan) > static_cast<double>(_secondsPassed)) return;
    _fired = true;
    _shared->Events.Push(StateChangeEvent(_toState));
}

}  // namespace zarn::tubeway2
