#pragma once

namespace zarn::tubeway2 {

// Marks a level object that breaks when the player lands a stomp on it.
struct StompableComponent {};

}  // namespace zarn::tubeway2
