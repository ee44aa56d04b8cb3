/*
 * Moves each perk's count between filling, full and empty. While the player is powered, position
 * events fill it; reaching Units marks the player with the extra-board component and pushes the
 * events. That component then holds the count at full, and its removal lets the count restart.
 */
#include "pickups/perks/board_charge_with_powerup_perk_system.hpp"

#include <algorithm>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2 {

void BoardChargeWithPowerupPerkSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity player : _players) {
        const bool powered = IsPowered(player);
        for (const plat::ecs::Entity owner : _perks) {
            BoardChargeWithPowerupPerkComponent& perk = _perkPool->get(owner);
            const float units = static_cast<float>(perk.Units);
            // The reset does not need a running power-up. With Units at 0 a count of 0 is already
            // full, so nothing is ever granted.
            if (powered && perk.CurrentUnits < units) Count(player, owner, perk);
            else if (perk.CurrentUnits >= units && !_extraBoards->has(player)) perk.CurrentUnits = 0.0f;
        }
    }
}

bool BoardChargeWithPowerupPerkSystem::IsPowered(plat::ecs::Entity player) const {
    // Either power-up is enough, but it must have time left; a component with DurationLeft at 0
    // does not count.
    const PlayerCoinDoublerComponent* doubler = _doublers->try_get(player);
    const PlayerMagnetComponent* magnet = _magnets->try_get(player);
    return (doubler && doubler->DurationLeft > 0.0f) || (magnet && magnet->DurationLeft > 0.0f);
}

void BoardChargeWithPowerupPerkSystem::Count(plat::ecs::Entity player, plat::ecs::Entity owner,
                                             BoardChargeWithPowerupPerkComponent& perk) {
    const float units = static_cast<float>(perk.Units);
    for (const PositionChangedEvent& moved : _shared->Events.All<PositionChangedEvent>()) {
        // Distance beyond the goal is dropped: 95 plus 8 with Units at 100 gives 100, not 103.
        // Backward movement lowers the count, down to 0 at most.
        perk.CurrentUnits = std::clamp(perk.CurrentUnits + moved.PositionOffset.z, 0.0f, units);
        if (perk.CurrentUnits < units) continue;
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, owner)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_BoardChargeWithPowerup});
        // The player may already hold the component, so it is added only when absent.
        if (!_extraBoards->has(player)) _extraBoards->add(player);
        _shared->Events.Push(AddExtraBoardEvent{true});
    }
}

}  // namespace zarn::tubeway2
