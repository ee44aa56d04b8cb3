#pragma once

#include <cstdint>

#include "pickups/model/boards/board_state.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::tubeway2 {

// The player's board ride.
struct PlayerBoardRideComponent {
    // Owned by the ride: made once per run, shown and hidden.
    plat::Handle<plat::SceneObject> BoardInstance;
    // Hits the board can still absorb: 1 while riding, 0 otherwise.
    std::int32_t RemainingCollisions = 0;
    BoardState State = BoardState::Charging;
    // As at the ride system's previous pass, or a marker of this frame (Activated, Lost).
    BoardState LastState = BoardState::Charging;
    // State when the player died, restored on revive.
    BoardState PreDeathState = BoardState::Charging;

    bool IsRiding() const { return State == BoardState::Riding; }
};

}  // namespace zarn::tubeway2
