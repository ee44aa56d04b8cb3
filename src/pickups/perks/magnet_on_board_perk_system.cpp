/*
 * Turns a board activation into a magnet request and a perk trigger on the same rider.
 */
#include "pickups/perks/magnet_on_board_perk_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2 {

void MagnetOnBoardPerkSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _riders) {
        if (_rides->get(e).LastState != BoardState::Activated) continue;
        // An entity holds one request at most; the trigger below is recorded even when one was
        // pending.
        if (!_magnetRequests->has(e)) _magnetRequests->add(e);
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, e)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_MagnetOnBoard});
    }
}

}  // namespace zarn::tubeway2
