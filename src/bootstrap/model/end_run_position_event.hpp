#pragma once

namespace zarn::tubeway2 {

// Buffered on the game entity: place the player and the guard for the end of the run. Kept with the
// game entity's records, so the game system that gives the entity its buffer needs no player model.
struct EndRunPositionEvent {};

}  // namespace zarn::tubeway2
