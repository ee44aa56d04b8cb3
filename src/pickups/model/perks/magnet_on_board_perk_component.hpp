#pragma once

namespace zarn::tubeway2 {

// The magnet-on-board perk: activating a board starts the magnet.
struct MagnetOnBoardPerkComponent {};

}  // namespace zarn::tubeway2
