/*
 * Splits variable frame time into equal fixed steps, so that the length of a movement step does
 * not follow the frame rate. Each frame adds its Delta to _accumulator, runs the step group once
 * per whole DeltaFixed found there and keeps the rest. The group's init and destroy are driven by
 * this system's own.
 */
#include "player/movement/player_fixed_timestep_system.hpp"

#include <cmath>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

PlayerFixedTimestepSystem::PlayerFixedTimestepSystem(common::Log log, common::EcsGroup steps)
    : _log(std::move(log)), _steps(std::move(steps)) {
    // The parameter has been moved from by now, so the check must look at the member.
    if (!_steps) throw plat::ArgumentNullException("steps");
}

void PlayerFixedTimestepSystem::init(plat::ecs::Systems&) { _steps->init(); }

void PlayerFixedTimestepSystem::run(plat::ecs::Systems&) {
    const TimeData& time = _shared->Time;
    // Added in, a NaN or infinite delta would poison the carried time for good.
    if (!std::isfinite(time.Delta) || time.Delta < 0.0f) {
        _log.ErrorFormat("{0}: the frame time {1} s is not a finite, non-negative number; the frame runs no movement",
                         ClassName, time.Delta);
        return;
    }
    // With a fixed step of 1/120 s, a 0.02 s frame holds 2.4 steps: two run and about 0.0033 s
    // stay. The next such frame starts from 2.8 and runs two, the one after reaches 3.2 and runs
    // three.
    _accumulator += time.Delta;
    const float count = std::floor(_accumulator / time.DeltaFixed);
    // Compared as a float before any conversion, since casting a count too large for int is
    // undefined.
    const bool capped = count > static_cast<float>(MaxStepsPerFrame);
    const int steps = capped ? MaxStepsPerFrame : count > 0.0f ? static_cast<int>(count) : 0;
    if (capped)
        _log.WarningFormat(
            "The movement needs {0} fixed steps in one frame (frame time {1} s); {2} run, {3} s are dropped", count,
            time.Delta, MaxStepsPerFrame, _accumulator - MaxStepsPerFrame * time.DeltaFixed);
    else if (steps > StepsWarningThreshold)
        _log.WarningFormat("The movement needs {0} fixed steps in one frame (frame time {1} s)", steps, time.Delta);
    for (int i = 0; i < steps; ++i) _steps->run();
    // Past the cap nothing is carried over, not even the part of a step.
    _accumulator = capped ? 0.0f : std::fmod(_accumulator, time.DeltaFixed);
}

void PlayerFixedTimestepSystem::destroy(plat::ecs::Systems&) {
    common::EcsSystemsExtensions::DestroyWithoutClear(*_steps);
}

}  // namespace zarn::tubeway2
