#pragma once

namespace zarn::tubeway2 {

// Buffered on the game entity: place the player and the guard for the end of the run.
struct EndRunPositionEvent {};

}  // namespace zarn::tubeway2
