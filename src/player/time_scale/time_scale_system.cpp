#include "player/time_scale/time_scale_system.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

void TimeScaleSystem::run(plat::ecs::Systems&) {
    const TimeData& time = _shared->Time;
    // The engine refuses a negative (or NaN) scale; such a value stops time instead.
    plat::Engine::current().set_time_scale(time.Paused ? 0.0f : std::max(0.0f, time.Scale));
}

}  // namespace zarn::tubeway2
