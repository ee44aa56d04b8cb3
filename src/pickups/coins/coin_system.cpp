/*
 * Answers each CoinPickedUp with an audio event, and stays silent without a configured sound.
 */
#include "pickups/coins/coin_system.hpp"

#include "pickups/model/events/coin_picked_up.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

CoinSystem::CoinSystem(const AudioConfig& audio) : _audio(&audio) {}

void CoinSystem::run(plat::ecs::Systems&) {
    const FxEventObject* sound = _audio->PickupCoinEventObject;
    if (!sound) return;
    // The entity only gates the loop: without a RunStatsComponent nothing plays, and two would
    // double every sound.
    for (const plat::ecs::Entity e : _stats) {
        (void)e;
        for (const CoinPickedUp& coin : _shared->Events.All<CoinPickedUp>())
            _shared->Events.Push(FxEventObjectHelper::ToAudioEvent(*sound, coin.IsGrounded));
    }
}

}  // namespace zarn::tubeway2
