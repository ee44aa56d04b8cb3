#pragma once

#include "bootstrap/model/game_state.hpp"

namespace zarn::tubeway2 {

struct StateData {
    // The state whose run group runs this frame; None while a switch loads.
    GameState Current = GameState::None;
};

}  // namespace zarn::tubeway2
