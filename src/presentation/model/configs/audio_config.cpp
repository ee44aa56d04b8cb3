/*
 * Registers the audio settings by name: the event objects, plus two plain numbers for the coin
 * pitch hold and the paused music volume. The header only forward-declares the event object type,
 * so its definition is included here.
 */
#include "presentation/model/configs/audio_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {

void AudioConfig::reflect(plat::TypeBuilder<AudioConfig>& t) {
    // The names mix "PickUp" and "Pickup", and each string repeats its member's exact spelling; a
    // new member needs its own entry to be registered.
    t.field("TarpJumpEventObject", &AudioConfig::TarpJumpEventObject)
        .field("StompGenericEventObject", &AudioConfig::StompGenericEventObject)
        .field("StompEventObject", &AudioConfig::StompEventObject)
        .field("PickUpStarEventObject", &AudioConfig::PickUpStarEventObject)
        .field("PickUpPowerUpEventObject", &AudioConfig::PickUpPowerUpEventObject)
        .field("PickupCoinEventObject", &AudioConfig::PickupCoinEventObject)
        .field("PickupKeyEventObject", &AudioConfig::PickupKeyEventObject)
        .field("PickUpCoinSackEventObject", &AudioConfig::PickUpCoinSackEventObject)
        .field("PickUpEnergyEventObject", &AudioConfig::PickUpEnergyEventObject)
        .field("PickupCoinCurvePitchTimer", &AudioConfig::PickupCoinCurvePitchTimer)
        .field("MusicVolumeOnGamePause", &AudioConfig::MusicVolumeOnGamePause)
        .field("UnpauseEventObject", &AudioConfig::UnpauseEventObject);
}

}  // namespace zarn::tubeway2
