/*
 * Registers the revive price and the number of revives allowed with the type registry, by name.
 */
#include "player/model/configs/revive_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ReviveConfig::reflect(plat::TypeBuilder<ReviveConfig>& t) {
    t.field("Price", &ReviveConfig::Price).field("RevivesAllowed", &ReviveConfig::RevivesAllowed);
}

}  // namespace zarn::tubeway2
