/*
 * Remembers a state and, when it changes, raises the authored events that match the new one.
 */
#include "ui/widgets/ui_button_state.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIButtonState::ChageState(State state) {
    if (state == _currentState) return;
    // Stored before the events are raised, so a reaction that reads CurrentState sees the new
    // state, and one that asks for the same state again returns at once.
    _currentState = state;
    // A copy: a reaction may change the actions.
    std::vector<plat::EngineEvent<>*> raised;
    for (StateAcion& action : _stateActions)
        if (action._state == state) raised.push_back(&action._event);
    for (plat::EngineEvent<>* event : raised) event->invoke();
}

void UIButtonState::StateAcion::reflect(plat::TypeBuilder<StateAcion>& t) {
    t.field("_event", &StateAcion::_event).field("_state", &StateAcion::_state);
}

void UIButtonState::reflect(plat::TypeBuilder<UIButtonState>& t) {
    t.field("_stateActions", &UIButtonState::_stateActions).field("_currentState", &UIButtonState::_currentState);
}

}  // namespace zarn::tubeway2
