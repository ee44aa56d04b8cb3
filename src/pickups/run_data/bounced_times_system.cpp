/*
 * The count is assigned, not added, so of several objects triggered together the last one visited
 * wins.
 */
#include "pickups/run_data/bounced_times_system.hpp"

namespace zarn::tubeway2 {

void BouncedTimesSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _triggered) _shared->Run->BouncedTimes = _bounced->get(e).BouncedTimes;
}

}  // namespace zarn::tubeway2
