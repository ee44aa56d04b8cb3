#pragma once

#include <cstdint>

#include "platform/base/curve.hpp"
#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// A coin released by a coin sack, on its flight from the burst point into the player.
struct ExplosionCoinComponent {
    plat::Vec3 StartPosition{0.0f};  // the sack's
    plat::Vec3 EndPosition{0.0f};    // the burst point
    std::int32_t CoinWorth = 0;
    float YOffset = 0.0f;        // above the player
    float YMin = 0.0f;           // lowest height of the homing point
    float Duration = 0.0f;       // this coin's flight time, seconds
    float CurveDuration = 0.0f;  // the curve's span, seconds
    float T = 0.0f;              // elapsed flight time, seconds
    plat::AnimationCurve ExplosionCurve;
};

}  // namespace zarn::tubeway2
