#include "player/movement/player_fixed_timestep_system.hpp"

#include <cmath>
#include <cstdint>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

PlayerFixedTimestepSystem::PlayerFixedTimestepSystem(common::Log log, common::EcsGroup steps)
    : _log(std::move(log)), _steps(std::move(steps)) {
    if (!_steps) throw plat::ArgumentNullException("steps");
}

void PlayerFixedTimestepSystem::init(plat::ecs::Systems&) { _steps->init(); }

void PlayerFixedTimestepSystem::run(plat::ecs::Systems&) {
    const TimeData& time = _shared->Time;
    _accumulator += time.Delta;
    const float count = std::floor(_accumulator / time.DeltaFixed);
    // No bound on the steps of a frame; a count no integer holds is cut, since the cast would be
    // undefined.
    const std::int64_t steps = !(count > 0.0f) ? 0 : count < 9.0e18f ? static_cast<std::int64_t>(count) : INT64_MAX;
    if (steps > StepsWarningThreshold)
        _log.WarningFormat("The movement needs {0} fixed steps in one frame (frame time {1} s)", steps, time.Delta);
    for (std::int64_t i = 0; i < steps; ++i) _steps->run();
    _accumulator = std::fmod(_accumulator, time.DeltaFixed);
}

void PlayerFixedTimestepSystem::destroy(plat::ecs::Systems&) { common::EcsSystemsExtensions::DestroyWithoutClear(*_steps); }

}  // namespace zarn::tubeway2
