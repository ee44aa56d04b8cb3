#include "level/affectors/relative_position_action_speed_based_update_system.hpp"

#include <algorithm>

namespace zarn::tubeway2 {

void RelativePositionActionSpeedBasedUpdateSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity p : _players) {
        const float playerZ = _positions->get(p).Z;
        const float normalized = std::clamp(_speeds->get(p).Normalized, 0.0f, 1.0f);
        for (const plat::ecs::Entity e : _triggers) {
            RelativePositionActionSpeedBasedComponent* trigger = _components->try_get(e);
            if (!trigger) continue;  // fired for an earlier player this frame
            const float distance = trigger->MinSpeedRelativePosition +
                                   (trigger->MaxSpeedRelativePosition - trigger->MinSpeedRelativePosition) * normalized;
            if (!(trigger->PositionZ - playerZ < distance)) continue;
            // Taken out first, so a callback that ends the entity meets no half-fired trigger.
            plat::EngineEvent<> callback = std::move(trigger->OnPositionReached);
            const bool keep = trigger->DontDeleteAfterInvoking;
            _components->del(e);
            if (!keep && _world->is_alive(e)) _world->del_entity(e);
            callback.invoke();
        }
    }
}

}  // namespace zarn::tubeway2
