/*
 * Converts a coin object like its base, then sets the grounded flag from the object's curve data.
 */
#include "pickups/coins/coin_pickup_component_provider.hpp"

#include "level/content/curve_pickup_data.hpp"

namespace zarn::tubeway2 {

void CoinPickupComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                          const std::shared_ptr<Pool>& spawnPool) {
    // Has to run first: get below needs the component on the entity.
    MonoProvider::Convert(entity, world, spawnPool);
    const CurvePickupData* curve = scene_object().get_component<CurvePickupData>();
    world.pool<CoinPickupComponent>().get(entity).IsGrounded = !curve || !curve->IsInCurve;
}

}  // namespace zarn::tubeway2
