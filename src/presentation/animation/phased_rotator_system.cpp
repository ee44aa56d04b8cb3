/*
 * Computes each rotator's y angle afresh from the total game time instead of adding to the last
 * one, so no drift builds up. A SpawnZ below 0 means that depth and mirroring are still to be read
 * from the root, which has to happen before the angle is worked out.
 */
#include "presentation/animation/phased_rotator_system.hpp"

#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

PhasedRotatorSystem::PhasedRotatorSystem(common::Log log) : _log(std::move(log)) {}

void PhasedRotatorSystem::run(plat::ecs::Systems&) {
    const float time = _shared->Time.Total;
    for (const plat::ecs::Entity e : _rotators) {
        PhasedRotatorComponent& rotator = _components->get(e);
        if (rotator.SpawnZ < 0.0f) {
            const plat::Transform* root = rotator.Root.try_get();
            if (root) {
                rotator.SpawnZ = root->local_position().z;
                rotator.ScaleZ = plat::sign(root->lossy_scale().x);
            } else {
                // Captured as depth 0, so that the fault is told once.
                _log.ErrorFormat(
                    "The phased rotator of entity {0} has no root to take its depth from; it turns as "
                    "if spawned at depth 0",
                    e);
                rotator.SpawnZ = 0.0f;
                rotator.ScaleZ = 1.0f;
            }
        }
        if (plat::Transform* turning = rotator.Rotator.try_get()) {
            // With time 2, RotationSpeed 90, SpawnZ 10, Phase 3 and ScaleZ 1 the angle is 2 * 90 +
            // 10 * 3 = 210; ScaleZ -1 makes it -210.
            const float angle = (time * rotator.RotationSpeed + rotator.SpawnZ * rotator.Phase) * rotator.ScaleZ;
            turning->set_local_euler_angles(plat::Vec3(0.0f, angle, 0.0f));
        }
    }
}

}  // namespace zarn::tubeway2
