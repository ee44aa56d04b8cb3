/*
 * Moves each state that is Fired on to Retired. It has to run after whatever reacts to Fired.
 */
#include "presentation/effects/fire_state_retire_system.hpp"

namespace zarn::tubeway2 {

void FireStateRetireSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _states) {
        FireStateComponent& state = _components->get(e);
        if (state.State == FireState::Fired) state.State = FireState::Retired;
    }
}

}  // namespace zarn::tubeway2
