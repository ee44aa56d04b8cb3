#pragma once

namespace zarn::tubeway2 {

// A jump with this initial vertical velocity, whatever the state.
struct ForceJump {
    float Velocity = 0.0f;
};

}  // namespace zarn::tubeway2
