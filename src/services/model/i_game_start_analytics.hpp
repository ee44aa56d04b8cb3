#pragma once

#include "services/model/game_start_parameters.hpp"

namespace zarn::tubeway2 {

// Posts the game-start event when the player taps play. The analytics subsystem provides the
// real poster; until then a recorder keeps what was posted.
class IGameStartAnalytics {
public:
    virtual ~IGameStartAnalytics() = default;

    virtual void PostGameStartEvent(const GameStartParameters& parameters) = 0;
};

}  // namespace zarn::tubeway2
