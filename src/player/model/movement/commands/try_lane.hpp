#pragma once

#include "player/model/movement/lanes.hpp"

namespace zarn::tubeway2 {

// Asks for a lane change in this direction, if allowed.
struct TryLane {
    Lanes::Direction Direction = Lanes::Direction::None;
};

}  // namespace zarn::tubeway2
