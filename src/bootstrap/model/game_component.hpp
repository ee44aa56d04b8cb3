#pragma once

namespace zarn::tubeway2 {

// Marks the game entity, which lives from start-up to the end of the process.
struct GameComponent {};

}  // namespace zarn::tubeway2
