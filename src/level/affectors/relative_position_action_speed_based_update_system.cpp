#include "level/affectors/relative_position_action_speed_based_update_system.hpp"

#include <algorithm>
#include <exception>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

void RelativePositionActionSpeedBasedUpdateSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity p : _players) {
        const float playerZ = _positions->get(p).Z;
        const float normalized = std::clamp(_speeds->get(p).Normalized, 0.0f, 1.0f);
        for (const plat::ecs::Entity e : _triggers) {
            const RelativePositionActionSpeedBasedComponent* trigger = _components->try_get(e);
            if (!trigger) continue;  // fired for an earlier player this frame
            const float distance = trigger->MinSpeedRelativePosition +
                                   (trigger->MaxSpeedRelativePosition - trigger->MinSpeedRelativePosition) * normalized;
            if (!(trigger->PositionZ - playerZ < distance)) continue;
            // The listeners see the trigger still in place. They run on a copy, since they may
            // add or remove triggers and so move the pool's records.
            const plat::ecs::PackedEntity packed = world.pack(e);
            bool keep = trigger->DontDeleteAfterInvoking;
            plat::EngineEvent<> callback = trigger->OnPositionReached;
            try {
                callback.invoke();
            } catch (...) {
                common::Logs::LevelGeneration().ErrorFormat(
                    "The position-reached listener of the speed-based trigger entity {0} failed: {1}", e,
                    plat::message_of(std::current_exception()));
            }
            // A listener may have ended the trigger itself, e.g. by despawning its affector.
            plat::ecs::Entity alive = plat::ecs::kNoEntity;
            if (!packed.unpack(world, alive)) continue;
            if (const auto* still = _components->try_get(e)) keep = still->DontDeleteAfterInvoking;
            common::EcsPoolExtensions::DelIfExists(*_components, e);
            if (!keep && world.is_alive(e)) world.del_entity(e);
        }
    }
}

}  // namespace zarn::tubeway2
