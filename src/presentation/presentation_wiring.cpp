/*
 * Builds the presentation's systems and enters them in the wiring tables, leaving out those whose
 * config is absent. Two theme systems and one timeline system are made first and entered several
 * times, so that their state carries over from table to table. The Partial entries name the phases
 * a shared system takes part in at that row; the other systems are made where they are entered.
 */
#include "presentation/presentation_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "presentation/animation/animated_system.hpp"
#include "presentation/animation/animator_speed_system.hpp"
#include "presentation/animation/phased_rotator_system.hpp"
#include "presentation/animation/player_animation_system.hpp"
#include "presentation/animation/player_movement_animation_values_system.hpp"
#include "presentation/audio/audio_system.hpp"
#include "presentation/camera/camera_cleanup_system.hpp"
#include "presentation/camera/camera_manager_system.hpp"
#include "presentation/camera/camera_set_values_from_player_system.hpp"
#include "presentation/camera/camera_trigger_transition_system.hpp"
#include "presentation/camera/player_camera_system.hpp"
#include "presentation/effects/fire_state_retire_system.hpp"
#include "presentation/effects/fx_event_listener_system.hpp"
#include "presentation/effects/triggered_animation_system.hpp"
#include "presentation/effects/triggered_particle_system.hpp"
#include "presentation/effects/vfx_player_system.hpp"
#include "presentation/shaders/configure_bend_system.hpp"
#include "presentation/themes/theme_system.hpp"
#include "presentation/timeline/cleanup_timeline_system.hpp"
#include "presentation/timeline/timeline_event_system.hpp"
#include "presentation/timeline/timeline_system.hpp"

namespace zarn::tubeway2 {

void WirePresentation(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    const common::Log& log = context.Log;
    // The player animation system is built from both configs, so one missing pointer is enough to
    // leave it out.
    const bool playerAnimates = references.PlayerAnimationConfig != nullptr && references.FxConfig != nullptr;
    if (!playerAnimates)
        log.Warning("The game references hold no PlayerAnimationConfig or FxConfig: the player is not animated");
    const auto& themes = references.ThemeConfigs;
    // The home screen's and the run's, on the same theme, light and blend entities.
    const auto menuTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, false);
    // The last argument is the run flag. With true a new theme's look waits until a player reaches
    // a Z, and the old theme is released once the level's tear-down list is empty; with false the
    // old theme goes as soon as the new one has loaded.
    const auto runTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, true);
    // One timeline system from Home to the end of the run; its init runs on each Home entry.
    const auto timelines = std::make_shared<TimelineSystem>(references.TimelineConfig, log);

    // The camera rig and the state cameras.
    const CameraReferenceConfig* cameras = references.CameraReferenceConfig;
    // One warning stands for four entries: L 5, H 4a, R 4 and R 5 are then left out. The systems
    // at R 62, R 65 and C 6 take no config and are wired all the same.
    if (!cameras) log.Warning("The game references hold no CameraReferenceConfig: the game has no camera rig");
    const auto stateCamera = [cameras](GameState state, bool in) {
        // The factory outlives this call, so it copies the state, the direction and the pointer.
        // The pointer is dereferenced when the factory runs, which is why a factory may be made
        // while cameras is null as long as its row is left out.
        return [cameras, state, in] { return std::make_shared<CameraTriggerTransitionSystem>(state, *cameras, in); };
    };

    const bool hasEffects = references.FxConfig != nullptr;
    if (!hasEffects) log.Warning("The game references hold no FxConfig: no effect is played");
    const bool hasAudio = references.AudioConfig != nullptr;
    if (!hasAudio) log.Warning("The game references hold no AudioConfig: the game is silent");

    // The factory dereferences FxConfig, so it may run only when the flag holds; the other AddIf
    // rows follow the same rule.
    wiring.AddIf(L, "1", hasEffects, [&] { return std::make_shared<VfxPlayerSystem>(*references.FxConfig); });
    wiring.AddIf(L, "2", hasEffects, [&] {
        return std::make_shared<FxEventListenerSystem>(common::Logs::Default(), *references.FxConfig);
    });
    wiring.Add(L, "3", std::make_shared<AnimatorSpeedSystem>(log));
    wiring.AddIf(L, "4", hasAudio, [&] { return std::make_shared<AudioSystem>(*references.AudioConfig); });
    wiring.AddIf(L, "5", cameras != nullptr, [&] { return std::make_shared<CameraManagerSystem>(log, *cameras); });
    wiring.Add(L, "6", std::make_shared<FireStateRetireSystem>());

    wiring.Partial(N, "3", EcsSystemType::Init | EcsSystemType::Load, menuTheme);

    // Entered whole here; the rows at HR 8, R 69 and RO 1 add the Run phase of the same object, so
    // a timeline begun under one table goes on under the next.
    wiring.Add(H, "1", timelines);
    wiring.AddIf(H, "4a", context.Options.EnableMainMenu && cameras, stateCamera(GameState::Home, true));
    // The 1.0 here and the 0.0 at C 1 belong to two separate objects, each writing its own value
    // in its init.
    wiring.Add(H, "6", std::make_shared<ConfigureBendSystem>(1.0f));
    wiring.Partial(H, "12", EcsSystemType::Run, menuTheme);
    // When a theme is already active, Load returns at once and init just writes the current blend
    // target to the lights, so this second theme system brings no second theme.
    wiring.Partial(H, "13", EcsSystemType::Init | EcsSystemType::Load, runTheme);

    wiring.Add(HR, "2", std::make_shared<TimelineEventSystem>(common::DataTags::Timelines::StartRun));
    wiring.Partial(HR, "7", EcsSystemType::Run, runTheme);
    wiring.Partial(HR, "8", EcsSystemType::Run, timelines);

    // The counterpart of H 4a: Home with false, then Run with true. Unlike H 4a, these rows do not
    // ask for EnableMainMenu.
    wiring.AddIf(R, "4", cameras != nullptr, stateCamera(GameState::Home, false));
    wiring.AddIf(R, "5", cameras != nullptr, stateCamera(GameState::Run, true));
    wiring.Add(R, "13", std::make_shared<PlayerMovementAnimationValuesSystem>());
    wiring.Add(R, "31", std::make_shared<TriggeredAnimationSystem>());
    wiring.Add(R, "32", std::make_shared<TriggeredParticleSystem>());
    wiring.Partial(R, "53", EcsSystemType::Run, runTheme);
    wiring.Add(R, "56", std::make_shared<PhasedRotatorSystem>(log));
    wiring.Add(R, "62", std::make_shared<PlayerCameraSystem>());
    wiring.AddIf(R, "64", playerAnimates, [&] {
        return std::make_shared<PlayerAnimationSystem>(*references.PlayerAnimationConfig, *references.FxConfig);
    });
    wiring.Add(R, "65", std::make_shared<CameraSetValuesFromPlayerSystem>());
    wiring.Partial(R, "69", EcsSystemType::Run, timelines);
    wiring.Add(R, "71", std::make_shared<AnimatedSystem>());

    wiring.Partial(RO, "1", EcsSystemType::Run, timelines);

    wiring.Add(C, "1", std::make_shared<ConfigureBendSystem>(0.0f));
    wiring.Add(C, "4", std::make_shared<CleanupTimelineSystem>());
    wiring.Add(C, "6", std::make_shared<CameraCleanupSystem>());
    // Destroy makes one last tear-down pass, so a replaced theme whose objects are gone by now is
    // still released.
    wiring.Partial(C, "9", EcsSystemType::Destroy, runTheme);
}

}  // namespace zarn::tubeway2
