#pragma once

#include "services/model/game_finish_info.hpp"

namespace zarn::tubeway2 {

// Posts the game-finish event when the profile takes a finished run. The analytics subsystem
// sits above the profile, so it hands its poster down; a profile without one posts nothing.
class IGameFinishAnalytics {
public:
    virtual ~IGameFinishAnalytics() = default;

    virtual void PostGameFinish(const GameFinishInfo& info) = 0;
};

}  // namespace zarn::tubeway2
