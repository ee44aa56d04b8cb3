#pragma once

namespace zarn::tubeway2 {

// Present while the player overlaps the entity's trigger volume.
struct TriggeredComponent {};

}  // namespace zarn::tubeway2
