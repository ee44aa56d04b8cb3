/*
 * Assigns the value, so the last triggered object visited decides the count.
 */
#include "pickups/run_data/stomped_system.hpp"

namespace zarn::tubeway2 {

void StompedSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _triggered) _shared->Run->StompedTimes = _stomped->get(e).StompedTimes;
}

}  // namespace zarn::tubeway2
