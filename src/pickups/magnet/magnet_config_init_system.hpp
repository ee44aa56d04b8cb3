/*
 * Splits the magnet's settings into a part written once in init and a part recomputed in every
 * run. Both work on one MagnetConfigComponent per player, which init must have added before run
 * can find the player. Code that starts a magnet can then read the finished length without knowing
 * about the perks.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/configs/magnet_pickup_config.hpp"
#include "pickups/model/magnet/magnet_config_component.hpp"
#include "pickups/model/perks/magnet_modifier_component.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

// Copies the magnet's configuration onto the player when the run starts, and keeps its length
// up to date with the perks.
class MagnetConfigInitSystem final : public common::EcsSystem<MagnetConfigInitSystem>,
                                     public plat::ecs::IInit,
                                     public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "MagnetConfigInitSystem";

    // Only the address is kept, so the configuration must outlive the system.
    explicit MagnetConfigInitSystem(const MagnetPickupConfig& config) : _config(&config) {}

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    const MagnetPickupConfig* _config;

    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    // Narrower than _players: a player who has not been given the component yet is skipped.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, MagnetConfigComponent>> _configured{this};
    plat::ecs::InjectPool<MagnetConfigComponent> _configs{this};
    plat::ecs::InjectPool<MagnetModifierComponent> _modifiers{this};
    plat::ecs::InjectPool<PowerUpDurationDoublerComponent> _doublers{this};
};

}  // namespace zarn::tubeway2
