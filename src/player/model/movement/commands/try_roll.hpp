#pragma once

namespace zarn::tubeway2 {

// Asks for a roll of this length, if allowed.
struct TryRoll {
    float Duration = 0.0f;
};

}  // namespace zarn::tubeway2
