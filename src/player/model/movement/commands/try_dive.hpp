#pragma once

namespace zarn::tubeway2 {

// Asks for a dive with this vertical velocity, if allowed.
struct TryDive {
    float Velocity = 0.0f;
};

}  // namespace zarn::tubeway2
