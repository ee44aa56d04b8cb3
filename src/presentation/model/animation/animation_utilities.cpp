/*
 * Evaluates looped, curve-eased interpolation between two vectors, and copies or merges animator
 * override controllers. The interpolation keeps no state: the caller passes the elapsed time and
 * learns from the returned flag when to stop.
 */
#include "presentation/model/animation/animation_utilities.hpp"

#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/curve.hpp"
#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

std::pair<bool, plat::Vec3> AnimationUtilities::TryCalculateVector3(const plat::Vec3& from, const plat::Vec3& to,
                                                                    float t, float duration,
                                                                    const plat::AnimationCurve& curve,
                                                                    LoopType loopType, std::int32_t loopCount) {
    // Parity decides the end value for both loop types: 1 or 3 loops end at to, 2 loops at from.
    const plat::Vec3& finished = loopCount % 2 != 0 ? to : from;
    // No duration means no time to run in (t / duration would be NaN or infinite).
    if (!(duration > 0.0f)) return {false, finished};
    if (t / duration >= static_cast<float>(loopCount)) return {false, finished};
    // With t 2.5 and duration 2, Yoyo gives u 1.5, on its way back, and None gives 0.5.
    const float u = loopType == LoopType::Yoyo ? plat::ping_pong(t, duration) : plat::repeat(t, duration);
    // The clamp keeps a curve that overshoots 1 from carrying the value past to.
    const float k = plat::clamp01(curve.evaluate(u / duration));
    return {true, from + (to - from) * k};
}

std::shared_ptr<plat::AnimatorOverrideController> AnimationUtilities::CreateAnimatorOverrideController(
    const plat::AnimatorOverrideController& source) {
    auto copy = std::make_shared<plat::AnimatorOverrideController>(source.runtime_animator_controller());
    copy->apply_overrides(source.overrides());
    copy->set_name(source.name());
    return copy;
}

void AnimationUtilities::MergeAnimatorOverrideControllers(const plat::AnimatorOverrideController& source,
                                                          plat::AnimatorOverrideController& target) {
    target.merge_overrides(source);
}

}  // namespace zarn::tubeway2
