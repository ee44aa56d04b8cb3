#pragma once

#include "player/model/jump_utils.hpp"

namespace zarn::runner {

// The legacy library's names over the game's jump arithmetic: one implementation of each formula.
class JumpUtils : public tubeway2::JumpUtils {
public:
    using tubeway2::JumpUtils::JumpTime;

    // When a jump of that apex from y0 comes down through y1.
    static float JumpTime(float y0, float y1, float apexHeight, float accelY) {
        return tubeway2::JumpUtils::JumpTime(y0, y1, apexHeight, accelY, -1.0f);
    }
};

using JumpCurve = tubeway2::JumpCurve;

}  // namespace zarn::runner
