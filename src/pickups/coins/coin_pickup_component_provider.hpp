#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/coins/coin_pickup_component.hpp"

namespace zarn::tubeway2 {

// A coin is grounded unless the generator placed it on a jump arc; a coin object without the
// curve data counts as grounded.
class CoinPickupComponentProvider final : public MonoProvider<CoinPickupComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
