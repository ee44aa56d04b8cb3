/*
 * Refreshes four fields of the shared TimeData from the engine; early rows 1 to 6 run before it
 * and still find the previous frame's values.
 */
#include "bootstrap/framework/time_sync_system.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

void TimeSyncSystem::run(plat::ecs::Systems&) {
    const plat::Time& clock = plat::Engine::current().time();
    TimeData& time = _shared->Time;
    time.Delta = clock.delta;
    time.DeltaUnscaled = clock.unscaled_delta;
    time.TotalSinceStartup = static_cast<float>(clock.realtime_since_startup);
    time.Total = clock.time;
}

}  // namespace zarn::tubeway2
