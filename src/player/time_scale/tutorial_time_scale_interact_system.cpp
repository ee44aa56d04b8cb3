/*
 * Copies the slow motion of each triggered level entity onto the game entities, where
 * TutorialGestureTimeScaleSystem plays it; if several are triggered in one run, the last one
 * iterated wins.
 */
#include "player/time_scale/tutorial_time_scale_interact_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"

namespace zarn::tubeway2 {

void TutorialTimeScaleInteractSystem::SetGameCurveData(GameTimeScaleCurveComponent& target,
                                                       const CurveTimeScaleDataComponent& source) {
    target.Curve = source.Curve;
    target.Duration = source.Duration;
    target.TimeScaleResetGesture = source.TimeScaleResetGesture;
    target.BlockOtherGestures = source.BlockOtherGestures;
    target.ResetWithGesture = source.ResetWithGesture;
    // Zero also tells TutorialGestureTimeScaleSystem that this is a fresh start, which is when it
    // sets its gesture blocks.
    target.CurrentTime = 0.0f;
}

void TutorialTimeScaleInteractSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity source : _triggered) {
        const CurveTimeScaleDataComponent& data = _curveData->get(source);
        for (const plat::ecs::Entity game : _game)
            SetGameCurveData(common::EcsPoolExtensions::GetOrAdd(*_gameCurve, game), data);
    }
}

}  // namespace zarn::tubeway2
