#pragma once

namespace zarn::tubeway2 {

// Marks the one player entity; every movement system finds the player through it.
struct Player {};

}  // namespace zarn::tubeway2
