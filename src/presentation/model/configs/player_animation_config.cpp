/*
 * Registers the two ends of the player's animation speed range by name, each as an independent
 * value.
 */
#include "presentation/model/configs/player_animation_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void PlayerAnimationConfig::reflect(plat::TypeBuilder<PlayerAnimationConfig>& t) {
    t.field("NormalizedVelocityMin", &PlayerAnimationConfig::NormalizedVelocityMin)
        .field("NormalizedVelocityMax", &PlayerAnimationConfig::NormalizedVelocityMax);
}

}  // namespace zarn::tubeway2
