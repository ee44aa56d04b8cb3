#pragma once

namespace zarn::tubeway2 {

// Asks for a jump with this initial vertical velocity, if allowed.
struct TryJump {
    float Velocity = 0.0f;
};

}  // namespace zarn::tubeway2
