#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;

// The sounds the game's systems play, and how the audio system treats coins and the pause.
class AudioConfig : public plat::Asset {
public:
    // Sounds the movement turns into audio events; null: silent.
    FxEventObject* TarpJumpEventObject = nullptr;
    FxEventObject* StompGenericEventObject = nullptr;
    // A stompable object broken by a stomp.
    FxEventObject* StompEventObject = nullptr;
    // A secret star collected; null: silent.
    FxEventObject* PickUpStarEventObject = nullptr;
    // A magnet or coin doubler started; null: silent.
    FxEventObject* PickUpPowerUpEventObject = nullptr;
    // A coin and a key collected (the coin's has a grounded variant), a coin sack burst; null: silent.
    FxEventObject* PickupCoinEventObject = nullptr;
    FxEventObject* PickupKeyEventObject = nullptr;
    FxEventObject* PickUpCoinSackEventObject = nullptr;
    // A board-charge pickup collected; null: silent.
    FxEventObject* PickUpEnergyEventObject = nullptr;
    // Seconds the coin pitch ladder holds after an airborne coin.
    float PickupCoinCurvePitchTimer = 0.0f;
    // Volume of the music bus while the game is paused, 0 to 1.
    float MusicVolumeOnGamePause = 0.0f;
    // The sound played alone on unpause; null: the buses are restored at once.
    FxEventObject* UnpauseEventObject = nullptr;

    static void reflect(plat::TypeBuilder<AudioConfig>& t);
};

}  // namespace zarn::tubeway2
