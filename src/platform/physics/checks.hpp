/*
 * Each check throws ArgumentOutOfRangeException carrying the parameter's name and otherwise has no
 * effect, so a caller that checks before it assigns keeps its old state on bad input.
 */
#pragma once

#include <cmath>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/base/math_types.hpp"

// Argument checks of the physics setters and queries.
namespace plat::physics_checks {

inline void finite(const Vec3& v, const char* param) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw ArgumentOutOfRangeException(param, std::string("'") + param + "' must have finite components.");
}

inline void non_negative(float v, const char* param) {
    if (!std::isfinite(v) || v < 0.0f)
        throw ArgumentOutOfRangeException(param, std::string("'") + param + "' must be a finite number >= 0.");
}

inline void positive(float v, const char* param) {
    // NaN compares false with everything, so v <= 0 alone would let it pass.
    if (!std::isfinite(v) || v <= 0.0f)
        throw ArgumentOutOfRangeException(param, std::string("'") + param + "' must be a finite number > 0.");
}

}  // namespace plat::physics_checks
