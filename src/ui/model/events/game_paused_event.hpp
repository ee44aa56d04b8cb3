#pragma once

namespace zarn::tubeway2 {

// The game was paused.
struct GamePausedEvent {};

}  // namespace zarn::tubeway2
