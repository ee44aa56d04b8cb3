#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/curve.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class Object;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// How the guard follows the player: the delays with which it mirrors the player's jumps and
// lane changes, its step-in and step-out along Curve, and where it stands at the end of a run.
class GuardFollowConfig : public plat::Asset {
public:
    float JumpDelay = 0.0f;
    float LineChangeDelay = 0.0f;  // smooth time of the lateral follow
    float FirstAppearenceTime = 1.0f;
    // Normalised step time (0 out of sight, 1 fully in) to the rig's local z offset.
    plat::AnimationCurve Curve;
    float StepInTime = 0.0f;
    float StepOutTime = 0.0f;
    float StepOutFastTime = 0.0f;  // when the player's board is activated or lost
    float YVelocitySmooth = 0.0f;
    float EndPosScreenY = 0.0f;  // of the screen height, from its bottom edge
    float CatchSpeed = 0.0f;
    float LastZOffset = 0.0f;
    std::int32_t EndRunLayer = 0;  // one layer index, 0..31

    // What would make the guard's step times divide by zero or its end-of-run layer invalid.
    std::vector<std::string> Problems() const;
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<GuardFollowConfig>& t);
};

}  // namespace zarn::tubeway2
