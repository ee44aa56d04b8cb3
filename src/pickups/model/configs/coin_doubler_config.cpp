/*
 * Describes the coin doubler's single authored field, its duration, to the type registry.
 */
#include "pickups/model/configs/coin_doubler_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CoinDoublerConfig::reflect(plat::TypeBuilder<CoinDoublerConfig>& t) {
    t.field("Duration", &CoinDoublerConfig::Duration);
}

}  // namespace zarn::tubeway2
