/*
 * Mirrors trigger contacts into components on the player, one per kind of tarp. Both kinds go
 * through the same template and differ only in the pool searched and the pool written.
 */
#include "player/interactions/player_interaction_tarps_step.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2 {

namespace {

// The player's record of the first touched tarp of one kind, or none.
template <class OnTarp>
void Track(plat::ecs::World& world, plat::ecs::Entity player, const PlayerTriggersComponent& triggers,
           const plat::ecs::PoolBase& tarps, plat::ecs::Pool<OnTarp>& onTarp) {
    const plat::ecs::Entity tarp = triggers.FirstEntityInPoolByStateMask(TouchingTriggerStates, tarps);
    if (tarp == plat::ecs::kNoEntity) {
        common::EcsPoolExtensions::DelIfExists(onTarp, player);
        return;
    }
    // Moving straight from one tarp to another overwrites Tarp in the existing record, so a player
    // holds at most one record per kind.
    common::EcsPoolExtensions::GetOrAdd(onTarp, player).Tarp = world.pack(tarp);
}

}  // namespace

common::EcsSystemOrdering PlayerInteractionTarpsStep::RunOrder() {
    return {{}, {common::EcsRunAfter::Of<PlayerTriggersStep>()}};
}

void PlayerInteractionTarpsStep::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        const PlayerTriggersComponent& triggers = _triggers->get(e);
        // The kinds are tracked separately, so a player touching both holds both records.
        Track(*_world, e, triggers, *_interactionTarps, *_onInteraction);
        Track(*_world, e, triggers, *_bounceTarps, *_onBounce);
    }
}

}  // namespace zarn::tubeway2
