#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "pickups/model/motion/multiplier_component.hpp"
#include "pickups/model/sacks/explosion_coin_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// Flies the coins released by coin sacks along their curve between the burst point and the
// player, and collects each one when its flight time is over.
class ExplosionCoinSystem final : public common::EcsSystem<ExplosionCoinSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ExplosionCoinSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ExplosionCoinComponent, TriggerComponent>> _coins{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<ExplosionCoinComponent> _flying{this};
    plat::ecs::InjectPool<TriggerComponent> _triggers{this};
    plat::ecs::InjectPool<MultiplierComponent> _multipliers{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
};

}  // namespace zarn::tubeway2
