#pragma once

namespace zarn::tubeway2 {

// The power-up-duration doubler perk: magnets and coin doublers last twice as long.
struct PowerUpDurationDoublerComponent {};

}  // namespace zarn::tubeway2
