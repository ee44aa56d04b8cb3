#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/configs/coin_doubler_config.hpp"
#include "pickups/model/doubler/coin_doublable_component.hpp"
#include "pickups/model/doubler/coin_doubler_activate_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/motion/multiplier_component.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/dying.hpp"

namespace zarn::tubeway2 {

class AudioConfig;

// Runs the coin doubler: on request doubles every doublable coin's multiplier (a restart only
// renews the time), counts down unless the player is dying, and halves the coins again when it
// has run out.
class CoinDoublerSystem final : public common::EcsSystem<CoinDoublerSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CoinDoublerSystem";

    CoinDoublerSystem(const CoinDoublerConfig& config, const AudioConfig& audio) : _config(&config), _audio(&audio) {}

    void run(plat::ecs::Systems& systems) override;

    // The full length, doubled by the power-up-duration perk.
    void SetValues(PlayerCoinDoublerComponent& doubler, plat::ecs::Entity player);
    void ActivateCoins();
    void DeactivateCoins();

private:
    const CoinDoublerConfig* _config;
    const AudioConfig* _audio;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CoinDoublerActivateComponent>> _requests{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerCoinDoublerComponent>> _running{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CoinDoublableComponent, MultiplierComponent>> _coins{this};
    plat::ecs::InjectPool<CoinDoublerActivateComponent> _requestPool{this};
    plat::ecs::InjectPool<PlayerCoinDoublerComponent> _doublers{this};
    plat::ecs::InjectPool<PowerUpDurationDoublerComponent> _durationDoublers{this};
    plat::ecs::InjectPool<Dying> _dying{this};
    plat::ecs::InjectPool<CoinDoublableComponent> _doublables{this};
    plat::ecs::InjectPool<MultiplierComponent> _multipliers{this};
};

}  // namespace zarn::tubeway2
