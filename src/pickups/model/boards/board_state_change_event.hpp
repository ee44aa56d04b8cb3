#pragma once

#include "pickups/model/boards/board_state.hpp"
#include "pickups/model/boards/board_state_change_reason.hpp"
#include "pickups/model/boards/charge_state.hpp"

namespace zarn::tubeway2 {

// A board ride started ({Riding, Activated}) or ended ({Deactivated, Collision or EnergyEmpty}).
struct BoardStateChangeEvent {
    BoardState State = BoardState::Charging;
    BoardStateChangeReason Reason = BoardStateChangeReason::Activated;
    // The player's charge at the change (the type named in full: the field shares its name).
    tubeway2::ChargeState ChargeState = tubeway2::ChargeState::Charging;
};

}  // namespace zarn::tubeway2
