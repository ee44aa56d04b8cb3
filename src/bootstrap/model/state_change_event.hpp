#pragma once

#include "bootstrap/model/game_state.hpp"

namespace zarn::tubeway2 {

// A request to switch the game state after this frame; the last request of a frame wins.
struct StateChangeEvent {
    GameState NextState = GameState::None;

    StateChangeEvent() = default;
    explicit StateChangeEvent(GameState nextState) : NextState(nextState) {}
};

}  // namespace zarn::tubeway2
