/*
 * Pushes a perk event for riders whose last board state is Activated; it changes no multiplier
 * itself.
 */
#include "pickups/perks/board_increase_multiplier_perk_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2 {

void BoardIncreaseMultiplierPerkSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _riders) {
        // The filter also demands BoardMultiplierIncreaseComponent, which
        // BoardMultiplierIncreasePerk::Use adds.
        if (_rides->get(e).LastState != BoardState::Activated) continue;
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, e)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_BoardMultiplierIncrease});
    }
}

}  // namespace zarn::tubeway2
