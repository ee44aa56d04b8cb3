/*
 * Compares game time with each perk component's last trigger and, once the interval has passed,
 * pushes a board charge event and records a perk trigger on the same entity.
 */
#include "pickups/perks/gain_board_energy_perk_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"

namespace zarn::tubeway2 {

void GainBoardEnergyPerkSystem::run(plat::ecs::Systems&) {
    const float now = _shared->Time.Total;
    for (const plat::ecs::Entity e : _perks) {
        GainBoardEnergyPerkComponent& perk = _perkPool->get(e);
        // Zero stands for a timer that has not started.
        if (perk.LastTriggerTime == 0.0f) perk.LastTriggerTime = now;
        if (now - perk.LastTriggerTime < perk.Interval) continue;
        // Restarts from now, so overshoot is dropped: with interval 5, a trigger at 15.2 makes the
        // next due at 20.2.
        perk.LastTriggerTime = now;
        _shared->Events.Push(BoardChargePickupedUp{perk.EnergyOverTime});
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, e)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_GainBoardEnergy});
    }
}

void GainBoardEnergyPerkSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _perks) _perkPool->del(e);
}

}  // namespace zarn::tubeway2
