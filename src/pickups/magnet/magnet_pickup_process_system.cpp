/*
 * Turns touched pickups into request markers on the players and queues a sound for each pickup.
 */
#include "pickups/magnet/magnet_pickup_process_system.hpp"

#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

void MagnetPickupProcessSystem::run(plat::ecs::Systems&) {
    for ([[maybe_unused]] const plat::ecs::Entity pickup : _touched) {
        // Two pickups touched in one frame leave a single request but queue two sounds.
        for (const plat::ecs::Entity player : _players)
            if (!_requests->has(player)) _requests->add(player);
        FxEventObjectHelper::PushAudioEvent(_sharedData->Events, _audio->PickUpPowerUpEventObject, false);
    }
}

}  // namespace zarn::tubeway2
