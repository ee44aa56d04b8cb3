/*
 * Keeps the progress arithmetic within range.
 */
#include "bootstrap/framework/bootstrapper_progression.hpp"

#include <algorithm>
#include <limits>

namespace zarn::tubeway2 {

float Bootstrapper::Progression::Normalized() const {
    // Avoids dividing zero by zero when the items below weigh nothing.
    if (Goal == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(Current) / static_cast<float>(Goal));
}

void Bootstrapper::Progression::Advance(std::uint32_t amount) {
    // With Current at 4294967290 the room is 5, so advancing by 10 stops at 4294967295.
    const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - Current;
    Current += std::min(amount, room);
}

}  // namespace zarn::tubeway2
