/*
 * Each pass first serves the pending requests, then ages the running doublers, so a new doubler
 * already loses the current frame's time unless the player is dying. Coins are multiplied when a
 * doubler component is added and divided when it is removed; renewing one touches only its times.
 */
#include "pickups/doubler/coin_doubler_system.hpp"

#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

void CoinDoublerSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _requests) {
        // The request sits on the entity that gets the doubler, so e indexes both pools.
        if (PlayerCoinDoublerComponent* running = _doublers->try_get(e)) {
            // A restart: the coins are doubled already.
            SetValues(*running, e);
        } else {
            ActivateCoins();
            SetValues(_doublers->add(e), e);
        }
        _shared->Events.Push(CoinDoublerPickedUp{});
        FxEventObjectHelper::PushAudioEvent(_shared->Events, _audio->PickUpPowerUpEventObject, false);
        _requestPool->del(e);
    }

    for (const plat::ecs::Entity player : _players) {
        const bool dying = _dying->has(player);
        for (const plat::ecs::Entity e : _running) {
            PlayerCoinDoublerComponent& doubler = _doublers->get(e);
            // Tested before it is reduced: with 0.01 left and a delta of 0.02 the time drops to
            // -0.01 here, and the coins are halved on the next pass.
            if (doubler.DurationLeft > 0.0f) {
                if (!dying) doubler.DurationLeft -= _shared->Time.Delta;
                continue;
            }
            DeactivateCoins();
            _doublers->del(e);
        }
    }
}

void CoinDoublerSystem::SetValues(PlayerCoinDoublerComponent& doubler, plat::ecs::Entity player) {
    float duration = _config->Duration;
    // A configured 10 seconds becomes 20, in both the remaining and the full length.
    if (_durationDoublers->has(player)) duration *= 2.0f;
    doubler.DurationLeft = duration;
    doubler.Duration = duration;
}

void CoinDoublerSystem::ActivateCoins() {
    for (const plat::ecs::Entity e : _coins) {
        _doublables->get(e).Show(false);
        _multipliers->get(e).Multiplier *= 2;
    }
}

void CoinDoublerSystem::DeactivateCoins() {
    for (const plat::ecs::Entity e : _coins) {
        _doublables->get(e).Hide(false);
        _multipliers->get(e).Multiplier /= 2;
    }
}

}  // namespace zarn::tubeway2
