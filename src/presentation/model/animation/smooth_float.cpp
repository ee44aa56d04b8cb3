/*
 * Steps a value through smooth_damp on a copy of the velocity, which is stored only along with a
 * valid result.
 */
#include "presentation/model/animation/smooth_float.hpp"

#include <cmath>

#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

void SmoothFloat::Advance(float dt) {
    float velocity = _velocity;
    const float next = plat::smooth_damp(Value, Target, velocity, Duration, dt);
    if (std::isnan(next)) return;
    Value = next;
    _velocity = velocity;
}

}  // namespace zarn::tubeway2
