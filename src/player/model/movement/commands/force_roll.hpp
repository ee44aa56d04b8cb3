#pragma once

namespace zarn::tubeway2 {

// A roll of this length, whatever the state.
struct ForceRoll {
    float Duration = 0.0f;
};

}  // namespace zarn::tubeway2
