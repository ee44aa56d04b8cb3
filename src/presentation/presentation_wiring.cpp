#include "presentation/presentation_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "presentation/animation/animated_system.hpp"
#include "presentation/animation/animator_speed_system.hpp"
#include "presentation/animation/phased_rotator_system.hpp"
#include "presentation/animation/player_animation_system.hpp"
#include "presentation/animation/player_movement_animation_values_system.hpp"
#include "presentation/audio/audio_system.hpp"
#include "presentation/effects/fire_state_retire_system.hpp"
#include "presentation/effects/fx_event_listener_system.hpp"
#include "presentation/effects/triggered_animation_system.hpp"
#include "presentation/effects/triggered_particle_system.hpp"
#include "presentation/effects/vfx_player_system.hpp"
#include "presentation/shaders/configure_bend_system.hpp"
#include "presentation/themes/theme_system.hpp"

namespace zarn::tubeway2 {

void WirePresentation(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    const common::Log& log = context.Log;
    const bool playerAnimates = references.PlayerAnimationConfig != nullptr && references.FxConfig != nullptr;
    if (!playerAnimates)
        log.Warning("The game references hold no PlayerAnimationConfig or FxConfig: the player is not animated");
    const auto& themes = references.ThemeConfigs;
    // The home screen's and the run's, on the same theme, light and blend entities.
    const auto menuTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, false);
    const auto runTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, true);

    const bool hasEffects = references.FxConfig != nullptr;
    if (!hasEffects) log.Warning("The game references hold no FxConfig: no effect is played");
    const bool hasAudio = references.AudioConfig != nullptr;
    if (!hasAudio) log.Warning("The game references hold no AudioConfig: the game is silent");

    wiring.AddIf(L, "1", hasEffects, [&] { return std::make_shared<VfxPlayerSystem>(*references.FxConfig); });
    wiring.AddIf(L, "2", hasEffects, [&] {
        return std::make_shared<FxEventListenerSystem>(common::Logs::Default(), *references.FxConfig);
    });
    wiring.Add(L, "3", std::make_shared<AnimatorSpeedSystem>(log));
    wiring.AddIf(L, "4", hasAudio, [&] { return std::make_shared<AudioSystem>(*references.AudioConfig); });
    wiring.Add(L, "6", std::make_shared<FireStateRetireSystem>());

    wiring.Partial(N, "3", EcsSystemType::Init | EcsSystemType::Load, menuTheme);

    wiring.Add(H, "6", std::make_shared<ConfigureBendSystem>(1.0f));
    wiring.Partial(H, "12", EcsSystemType::Run, menuTheme);
    wiring.Partial(H, "13", EcsSystemType::Init | EcsSystemType::Load, runTheme);

    wiring.Partial(HR, "7", EcsSystemType::Run, runTheme);

    wiring.Add(R, "13", std::make_shared<PlayerMovementAnimationValuesSystem>());
    wiring.Add(R, "31", std::make_shared<TriggeredAnimationSystem>());
    wiring.Add(R, "32", std::make_shared<TriggeredParticleSystem>());
    wiring.Partial(R, "53", EcsSystemType::Run, runTheme);
    wiring.Add(R, "56", std::make_shared<PhasedRotatorSystem>(log));
    wiring.AddIf(R, "64", playerAnimates, [&] {
        return std::make_shared<PlayerAnimationSystem>(*references.PlayerAnimationConfig, *references.FxConfig);
    });
    wiring.Add(R, "71", std::make_shared<AnimatedSystem>());

    wiring.Add(C, "1", std::make_shared<ConfigureBendSystem>(0.0f));
    wiring.Partial(C, "9", EcsSystemType::Destroy, runTheme);
}

}  // namespace zarn::tubeway2
