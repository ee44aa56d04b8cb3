#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/base/math_types.hpp"

namespace plat {
class AnimationCurve;
class AnimatorOverrideController;
}  // namespace plat

namespace zarn::tubeway2 {

// How an interpolation runs again after its duration: restarting (None) or back and forth.
enum class LoopType : std::int32_t { None = 0, Yoyo = 1 };

// Helpers over animator controllers and interpolations.
class AnimationUtilities {
public:
    AnimationUtilities() = delete;

    // The value from `from` to `to` at time t, eased by the curve, for loopCount loops of
    // duration seconds each; running is false once they are over, the value then `to` after an
    // odd count and `from` after an even one. A duration of 0 or less is over at once.
    static std::pair<bool, plat::Vec3> TryCalculateVector3(const plat::Vec3& from, const plat::Vec3& to, float t,
                                                           float duration, const plat::AnimationCurve& curve,
                                                           LoopType loopType, std::int32_t loopCount);

    // A new override controller on the source's base controller, with the source's clip
    // overrides and its name.
    static std::shared_ptr<plat::AnimatorOverrideController> CreateAnimatorOverrideController(
        const plat::AnimatorOverrideController& source);

    // The source's overrides into the target, where the target has no real override of its own;
    // the target is renamed "<target> + <source>".
    static void MergeAnimatorOverrideControllers(const plat::AnimatorOverrideController& source,
                                                 plat::AnimatorOverrideController& target);
};

}  // namespace zarn::tubeway2
