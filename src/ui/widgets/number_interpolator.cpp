/*
 * Turns a blend into a whole number between two ends, and keeps the last result until the blend
 * moves.
 */
#include "ui/widgets/number_interpolator.hpp"

#include <cmath>

#include "core/utils/truncate_to_int.hpp"
#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

std::int32_t InterpolateCeiling(std::int32_t begin, std::int32_t end, float blend) {
    const double t = plat::clamp01(blend);
    // Both ends are widened before subtracting, since their difference can overflow 32 bits.
    const double value = static_cast<double>(begin) + (static_cast<double>(end) - static_cast<double>(begin)) * t;
    return common::TruncateToInt(std::ceil(value));
}

std::int32_t NumberInterpolator::Update() {
    // Begin and End are not compared here.
    if (plat::approximately(Blend, _blend)) return _value;
    _blend = Blend;
    _value = InterpolateCeiling(Begin, End, Blend);
    return _value;
}

}  // namespace zarn::tubeway2
