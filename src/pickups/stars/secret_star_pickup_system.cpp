/*
 * Turns each touched secret star into one SecretStarPickedUp event, which ScoreSystem reads to
 * create the star's feedback.
 */
#include "pickups/stars/secret_star_pickup_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"

namespace zarn::tubeway2 {

void SecretStarPickupSystem::run(plat::ecs::Systems&) {
    for ([[maybe_unused]] const plat::ecs::Entity star : _touched) {
        bool hasPerk = false;
        // Every perk owner gets its own event for each star, but the flag is a single bool, so
        // further owners do not strengthen the effect.
        for (const plat::ecs::Entity owner : _perkOwners) {
            common::EcsPoolExtensions::GetOrAdd(*_perkEvents, owner)
                .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_SecretStarDoubler});
            hasPerk = true;
        }
        _shared->Events.Push(SecretStarPickedUp{_config->Multiplier, hasPerk});
    }
}

}  // namespace zarn::tubeway2
