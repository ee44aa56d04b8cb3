#include "presentation/presentation_wiring.hpp"

#include <memory>

#include "presentation/animation/animated_system.hpp"
#include "presentation/animation/animator_speed_system.hpp"
#include "presentation/animation/phased_rotator_system.hpp"
#include "presentation/animation/player_animation_system.hpp"
#include "presentation/animation/player_movement_animation_values_system.hpp"

namespace zarn::tubeway2 {

void WirePresentation(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    const GameReferences& references = context.References;
    const common::Log& log = context.Log;
    const bool playerAnimates = references.PlayerAnimationConfig != nullptr && references.FxConfig != nullptr;
    if (!playerAnimates)
        log.Warning("The game references hold no PlayerAnimationConfig or FxConfig: the player is not animated");

    wiring.Add(L, "3", std::make_shared<AnimatorSpeedSystem>(log));

    wiring.Add(R, "13", std::make_shared<PlayerMovementAnimationValuesSystem>());
    wiring.Add(R, "56", std::make_shared<PhasedRotatorSystem>(log));
    wiring.AddIf(R, "64", playerAnimates, [&] {
        return std::make_shared<PlayerAnimationSystem>(*references.PlayerAnimationConfig, *references.FxConfig);
    });
    wiring.Add(R, "71", std::make_shared<AnimatedSystem>());
}

}  // namespace zarn::tubeway2
