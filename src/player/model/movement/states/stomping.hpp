#pragma once

namespace zarn::tubeway2 {

// Present while the stomp after a dive landing lasts; it ends when Duration reaches
// TotalDuration.
struct Stomping {
    float Duration = 0.0f;
    float TotalDuration = 0.0f;
};

}  // namespace zarn::tubeway2
