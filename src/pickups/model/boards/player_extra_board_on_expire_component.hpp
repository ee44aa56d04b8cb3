#pragma once

namespace zarn::tubeway2 {

// Marker on the player: an extra board is held, handed out when a ride runs dry.
struct PlayerExtraBoardOnExpireComponent {};

}  // namespace zarn::tubeway2
