#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/enum_traits.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Switches authored reactions by a named button state.
class UIButtonState final : public plat::Component {
public:
    enum class State : std::int32_t { None = 0, Active = 1, ActiveError = 2, Hidden = 3 };

    // The reaction to one state.
    struct StateAcion {
        plat::EngineEvent<> _event;
        State _state = State::None;

        static void reflect(plat::TypeBuilder<StateAcion>& t);
    };

    State CurrentState() const noexcept { return _currentState; }
    // To a new state: raises the event of every action of that state, in order. To the current
    // state: nothing.
    void ChageState(State state);

    static void reflect(plat::TypeBuilder<UIButtonState>& t);

private:
    std::vector<StateAcion> _stateActions;
    State _currentState = State::None;
};

inline constexpr plat::EnumEntry<UIButtonState::State> kUIButtonStateEntries[] = {
    {UIButtonState::State::None, "None"},
    {UIButtonState::State::Active, "Active"},
    {UIButtonState::State::ActiveError, "ActiveError"},
    {UIButtonState::State::Hidden, "Hidden"},
};
constexpr std::span<const plat::EnumEntry<UIButtonState::State>> enum_entries(UIButtonState::State) {
    return kUIButtonStateEntries;
}

}  // namespace zarn::tubeway2
