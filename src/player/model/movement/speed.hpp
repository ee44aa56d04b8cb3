#pragma once

namespace zarn::tubeway2 {

// The forward speed: Unmapped grows linearly with time, Actual is it remapped through the speed
// curve, Normalized is Actual within the configured range as 0..1.
struct Speed {
    float Actual = 0.0f;
    float Normalized = 0.0f;
    float Unmapped = 0.0f;
};

}  // namespace zarn::tubeway2
