#pragma once

namespace zarn::tubeway2 {

// A stomp of this length, whatever the state.
struct ForceStomp {
    float Duration = 0.0f;
};

}  // namespace zarn::tubeway2
