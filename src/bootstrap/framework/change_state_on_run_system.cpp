/*
 * Pushes one state change event on the first run after init, then stays silent until init clears
 * the flag.
 */
#include "bootstrap/framework/change_state_on_run_system.hpp"

#include "bootstrap/model/state_change_event.hpp"

namespace zarn::tubeway2 {

void ChangeStateOnRunSystem::init(plat::ecs::Systems&) { _fired = false; }

void ChangeStateOnRunSystem::run(plat::ecs::Systems&) {
    if (_fired) return;
    _fired = true;
    _shared->Events.Push(StateChangeEvent(_toState));
}

}  // namespace zarn::tubeway2
