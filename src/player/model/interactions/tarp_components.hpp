#pragma once

namespace zarn::tubeway2 {

// Marks the tarp entity the player bounces on.
struct TarpBounceComponent {};

// Marks the tarp entity the player runs over.
struct TarpInteractionComponent {};

}  // namespace zarn::tubeway2
