#pragma once

#include "level/legacy/data/base_data.hpp"
#include "platform/base/math.hpp"

namespace zarn::gamecore {

// An offset of an actor's camera object that eases in from where the last one had got to.
class CameraAdjustData : public BaseData {
public:
    float CurrentDuration = 0.0f;  // seconds
    float TargetDuration = 0.0f;
    plat::Vec3 CurrentAdjustedPosition{0.0f};
    plat::Quat CurrentAdjustedRotation = plat::quat_identity();
    plat::Vec3 InitialAdjustedPosition{0.0f};
    plat::Quat InitialAdjustedRotation = plat::quat_identity();
    plat::Vec3 TargetAdjustedPosition{0.0f};
    plat::Quat TargetAdjustedRotation = plat::quat_identity();
};

}  // namespace zarn::gamecore
