#pragma once

namespace zarn::tubeway2 {

// Request on the player: start or restart the magnet this frame.
struct MagnetActivateComponent {};

}  // namespace zarn::tubeway2
