#include "pickups/motion/motion_system.hpp"

#include <algorithm>

namespace zarn::tubeway2 {

void MotionSystem::run(plat::ecs::Systems&) {
    const float delta = _shared->Time.Delta;
    for (const plat::ecs::Entity e : _motions) {
        MotionComponent& motion = _motionPool->get(e);
        if (motion.Duration < motion.T) {
            motion.State = State::Retired;
            continue;
        }
        motion.T += delta;
        motion.State = State::Updating;
        // A zero duration would divide to NaN; it is over at once.
        const float progress = motion.Duration > 0.0f ? std::clamp(motion.T / motion.Duration, 0.0f, 1.0f) : 1.0f;
        if (motion.OnUpdate) motion.OnUpdate(progress);
        // The callback may have changed the motion (or removed it with its entity).
        MotionComponent* after = _motionPool->try_get(e);
        if (after && after->Duration <= after->T) after->State = State::Finished;
    }
}

}  // namespace zarn::tubeway2
