/*
 * Turns distance run into power-up requests: run adds the z offsets of the position events to the
 * perk's counter, and at the threshold GiveRandomPowerUp draws a tag and lets its provider add the
 * request. init must fill the provider table first, since no draw grants anything while it is
 * empty.
 */
#include "pickups/perks/random_power_up_perk_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2 {

void RandomPowerUpPerkSystem::init(plat::ecs::Systems&) {
    // emplace keeps an existing entry, so without the clear a second init would leave the old
    // providers in place.
    _providers.clear();
    _providers.emplace(common::DataTags::Themed::PickupMagnet, std::make_unique<MagnetProvider>(*_magnetRequests));
    _providers.emplace(common::DataTags::Themed::PickupCoinDoubler,
                       std::make_unique<CoinDoublerProvider>(*_coinDoublerRequests));
}

void RandomPowerUpPerkSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _perks) {
        RandomPowerUpComponent& perk = _perkPool->get(e);
        if (!perk.PowerUps) continue;
        for (const PositionChangedEvent& moved : _shared->Events.All<PositionChangedEvent>()) {
            perk.DistanceRan += moved.PositionOffset.z;
            // With PowerUpPerDistance 100 and DistanceRan 95, an offset of 10 gives 105: one
            // grant, and the count restarts at 0, not 5. A single offset of 250 also grants once.
            if (perk.DistanceRan < perk.PowerUpPerDistance) continue;
            GiveRandomPowerUp(perk.PowerUpPerDistance, *perk.PowerUps);
            // The overshoot is dropped.
            perk.DistanceRan = 0.0f;
        }
    }
}

void RandomPowerUpPerkSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _perks) _perkPool->get(e).DistanceRan = 0.0f;
}

void RandomPowerUpPerkSystem::GiveRandomPowerUp(float, WeightedLoopedList<common::DataTag>& powerUps) {
    for (const plat::ecs::Entity player : _players) {
        const common::DataTag powerUp = powerUps.Next();
        const auto provider = _providers.find(powerUp);
        if (provider == _providers.end()) continue;
        provider->second->Use(player);
        // Pushed even if the provider found a request pending and added none.
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, player)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_RandomPowerUp});
    }
}

}  // namespace zarn::tubeway2
