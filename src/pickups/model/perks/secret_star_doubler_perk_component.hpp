#pragma once

namespace zarn::tubeway2 {

// The secret-star doubler perk: a star adds twice to the score multiplier.
struct SecretStarDoublerPerkComponent {};

}  // namespace zarn::tubeway2
