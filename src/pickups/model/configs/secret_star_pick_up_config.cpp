/*
 * Describes the star's factor to the type registry; it is a whole number that starts at 0.
 */
#include "pickups/model/configs/secret_star_pick_up_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SecretStarPickUpConfig::reflect(plat::TypeBuilder<SecretStarPickUpConfig>& t) {
    t.field("Multiplier", &SecretStarPickUpConfig::Multiplier);
}

}  // namespace zarn::tubeway2
