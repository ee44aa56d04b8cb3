#pragma once

namespace zarn::tubeway2 {

// Added with TriggeredComponent by a system that runs after the frame's pickup systems (the
// magnet's pull): the next trigger-destroy pass keeps the entity once, so that the pickup
// systems still credit it before it goes.
struct LateTriggeredComponent {};

}  // namespace zarn::tubeway2
