#pragma once

#include <string>
#include <vector>

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/sacks/coin_sack_pickup_component.hpp"

namespace zarn::tubeway2 {

class CoinSackPickupComponentProvider final : public MonoProvider<CoinSackPickupComponent> {
public:
    // Content rule: the sack must become an entity, and its released coin must be a template
    // whose root converts into one; otherwise the sack would burst empty.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::tubeway2
