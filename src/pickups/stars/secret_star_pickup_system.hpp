#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/configs/secret_star_pick_up_config.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/perks/secret_star_doubler_perk_component.hpp"
#include "pickups/model/stars/secret_star_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// A touched secret star tells the score its multiplier and whether the star doubler perk
// doubles it; the perk's owner learns that the perk fired.
class SecretStarPickupSystem final : public common::EcsSystem<SecretStarPickupSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "SecretStarPickupSystem";

    explicit SecretStarPickupSystem(const SecretStarPickUpConfig& config) : _config(&config) {}

    void run(plat::ecs::Systems& systems) override;

private:
    const SecretStarPickUpConfig* _config;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggeredComponent, SecretStarComponent>> _touched{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<SecretStarDoublerPerkComponent>> _perkOwners{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
