#pragma once

namespace zarn::tubeway2 {

// Marker on the player: the run starts with a full board charge. Taken by the charge.
struct StartWithBoardComponent {};

}  // namespace zarn::tubeway2
