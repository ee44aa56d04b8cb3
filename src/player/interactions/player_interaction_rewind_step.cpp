/*
 * Switches rewinding on or off for the first player, then records checkpoint positions while it is
 * on. The switch comes first, so a checkpoint seen in the run that enables rewinding is already
 * recorded.
 */
#include "player/interactions/player_interaction_rewind_step.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2 {

common::EcsSystemOrdering PlayerInteractionRewindStep::RunOrder() {
    return {{}, {common::EcsRunAfter::Of<PlayerTriggersStep>()}};
}

void PlayerInteractionRewindStep::run(plat::ecs::Systems&) {
    using namespace common::EcsPoolExtensions;
    const plat::ecs::Entity player = _players->first();
    if (player == plat::ecs::kNoEntity) return;

    for (const plat::ecs::Entity e : _mechanics) {
        if (_mechanicsPool->get(e).Add) {
            GetOrAdd(*_enabled, player);
        } else {
            DelIfExists(*_enabled, player);
            // The recorded position goes too, so enabling again does not bring back an old
            // checkpoint.
            DelIfExists(*_recorded, player);
        }
    }
    if (!_enabled->has(player)) return;
    for (const plat::ecs::Entity e : _checkpoints) {
        // A checkpoint whose transform is gone has no position to record.
        const plat::Transform* transform = _checkpointPool->get(e).Transform.try_get();
        // Each checkpoint overwrites the one before, so the last in filter order stays.
        if (transform) GetOrAdd(*_recorded, player).Position = transform->position();
    }
}

}  // namespace zarn::tubeway2
