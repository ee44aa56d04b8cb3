/*
 * Advances each running slow motion by unscaled time and writes its curve value to the shared
 * Time.Scale, which TimeScaleSystem hands to the engine. Both ways of finishing, by time or by
 * gesture, go through End.
 */
#include "player/time_scale/tutorial_gesture_time_scale_system.hpp"

#include <algorithm>
#include <limits>

#include "platform/base/enum_traits.hpp"
#include "platform/base/math.hpp"
#include "player/model/events/gesture_event.hpp"

namespace zarn::tubeway2 {

void TutorialGestureTimeScaleSystem::BlockGestures(bool blockOthers, Gesture resetGesture) {
    if (!blockOthers) return;
    for (const plat::ecs::Entity e : _inputs) {
        PlayerInputComponent& input = _input->get(e);
        for (const auto& entry : enum_entries(Gesture{}))
            if (entry.value != resetGesture) input.AddBlockedGesture(entry.value, std::numeric_limits<float>::max());
    }
}

void TutorialGestureTimeScaleSystem::UnBlockGestures() {
    for (const plat::ecs::Entity e : _inputs) {
        PlayerInputComponent& input = _input->get(e);
        for (const auto& entry : enum_entries(Gesture{})) input.UnblockGesture(entry.value);
    }
}

void TutorialGestureTimeScaleSystem::End(plat::ecs::Entity e, const GameTimeScaleCurveComponent& curve) {
    _shared->Time.Scale = 1.0f;
    // Also when the curve simply runs out: blocks left behind would lock the steering for the
    // rest of the run.
    if (curve.BlockOtherGestures) UnBlockGestures();
    // Deleted last, because curve refers to the component being removed.
    _curves->del(e);
}

void TutorialGestureTimeScaleSystem::run(plat::ecs::Systems&) {
    TimeData& time = _shared->Time;
    for (const plat::ecs::Entity e : _slowMotions) {
        GameTimeScaleCurveComponent& curve = _curves->get(e);
        // A CurrentTime near 0 marks a slow motion just started or restarted, so the blocks are
        // set before time is added.
        if (plat::approximately(curve.CurrentTime, 0.0f))
            BlockGestures(curve.BlockOtherGestures, curve.TimeScaleResetGesture);
        if (curve.CurrentTime < curve.Duration) {
            curve.CurrentTime += time.DeltaUnscaled;
            // At 0.5 of a Duration of 2, a delta of 0.1 gives t = 0.3. An overshoot to 2.05 is
            // clamped to 1, so the curve's end value is still applied.
            const float t = std::clamp(curve.CurrentTime / curve.Duration, 0.0f, 1.0f);
            time.Scale = std::max(0.0f, curve.Curve.evaluate(t));
        } else if (!curve.ResetWithGesture) {
            End(e, curve);
            continue;
        }
        // With ResetWithGesture a finished curve does not end by itself: the scale stays as last
        // written until the gesture arrives.
        if (!curve.ResetWithGesture) continue;
        for (const GestureEvent& gesture : _shared->Events.All<GestureEvent>()) {
            if (gesture.Gesture == curve.TimeScaleResetGesture) {
                End(e, curve);
                // End has deleted the component behind curve, so a second matching event must not
                // be examined.
                break;
            }
        }
    }
}

}  // namespace zarn::tubeway2
