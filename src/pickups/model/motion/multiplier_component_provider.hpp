#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/motion/multiplier_component.hpp"

namespace zarn::tubeway2 {

// A coin's multiplier starts at 1 whatever was authored, and at 2 (with its second coin shown)
// when the coin doubler is running. The doubled look needs CoinDoublableComponent converted
// first, so templates list the doublable provider before this one.
class MultiplierComponentProvider final : public MonoProvider<MultiplierComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
