#pragma once

namespace zarn::tubeway2 {

// Present while the player rolls; it ends when Duration reaches TotalDuration.
struct Rolling {
    float Duration = 0.0f;
    float TotalDuration = 0.0f;
};

}  // namespace zarn::tubeway2
