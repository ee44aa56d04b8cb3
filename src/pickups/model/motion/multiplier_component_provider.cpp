/*
 * Sets a coin's starting multiplier during conversion, matching a coin doubler that is already
 * running.
 */
#include "pickups/model/motion/multiplier_component_provider.hpp"

#include "core/ecs/ecs_world_extensions.hpp"
#include "pickups/model/doubler/coin_doublable_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"

namespace zarn::tubeway2 {

void MultiplierComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                          const std::shared_ptr<Pool>& spawnPool) {
    // Must run first: the component fetched on the next line comes from this conversion.
    MonoProvider::Convert(entity, world, spawnPool);
    MultiplierComponent& multiplier = world.pool<MultiplierComponent>().get(entity);
    multiplier.Multiplier = 1;
    CoinDoublableComponent* doublable = world.pool<CoinDoublableComponent>().try_get(entity);
    // A pickup without the doubled look stays at 1, even while the doubler runs.
    if (!doublable) return;
    if (common::EcsWorldExtensions::FirstEntityWithComponent<PlayerCoinDoublerComponent>(world) < 0) return;
    doublable->Show(true);
    multiplier.Multiplier = 2;
}

}  // namespace zarn::tubeway2
