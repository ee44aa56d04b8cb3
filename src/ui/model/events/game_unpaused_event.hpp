#pragma once

namespace zarn::tubeway2 {

// The game was resumed from the pause screen.
struct GameUnpausedEvent {};

}  // namespace zarn::tubeway2
