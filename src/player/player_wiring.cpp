/*
 * Registers the systems for the player, the guard, input, deaths and time scaling in the wiring
 * tables, each under a table and a row key. Required configs are resolved and checked first, then
 * missing optional ones are reported, and only then are rows added. Optional rows go through AddIf
 * with a factory, because several factories dereference a config that may be null; the condition
 * beside them is the matching null check. The movement steps are built into one pipeline that
 * occupies a single row.
 */
#include "player/player_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "player/attached/player_attached_items_system.hpp"
#include "player/collision/configure_collision_system.hpp"
#include "player/creation/player_character_create_system.hpp"
#include "player/creation/player_character_destroy_system.hpp"
#include "player/death/despawn_after_hit_system.hpp"
#include "player/death/player_death_system.hpp"
#include "player/death/revive_clear_system.hpp"
#include "player/death/revive_prompt_system.hpp"
#include "player/death/revive_system.hpp"
#include "player/death/run_over_system.hpp"
#include "player/effects/triggered_player_vfx_system.hpp"
#include "player/guard/guard_character_create_system.hpp"
#include "player/guard/guard_character_destroy_system.hpp"
#include "player/guard/guard_follow_initialization_system.hpp"
#include "player/guard/guard_follow_system.hpp"
#include "player/guard/player_guard_revive_position_system.hpp"
#include "player/input/gesture_input_system.hpp"
#include "player/input/player_input_system.hpp"
#include "player/movement/player_fixed_timestep_system.hpp"
#include "player/movement/player_movement_initialization_system.hpp"
#include "player/movement/player_movement_position_changed_system.hpp"
#include "player/movement/player_movement_steps.hpp"
#include "player/time_scale/time_scale_system.hpp"
#include "player/time_scale/tutorial_gesture_time_scale_system.hpp"
#include "player/time_scale/tutorial_time_scale_interact_system.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2 {

void WirePlayer(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using Timelines = common::DataTags::Timelines;
    const GameReferences& references = context.References;
    const GameSystemsOptions& options = context.Options;
    const common::Log& log = context.Log;
    // Both required configs are resolved before the first row is added, so a throw here leaves the
    // wiring untouched. The velocity steps keep a reference to their movement config, not a copy,
    // so it must outlive them.
    const PlayerMovementConfig& movement = RequiredReference(references.PlayerMovementConfig, "PlayerMovementConfig");
    movement.ThrowIfInvalid();
    const AudioConfig& audio = RequiredReference(references.AudioConfig, "AudioConfig");
    // A missing optional config does not stop the wiring: it is logged here, and the matching
    // condition below leaves out the rows that depend on it.
    if (!references.ReviveConfig) log.Warning("The game references hold no ReviveConfig: deaths are not settled");
    if (!references.GuardFollowConfig) log.Warning("The game references hold no GuardFollowConfig: no guard chase");
    if (!references.CharactersDataConfig)
        log.Warning("The game references hold no CharactersDataConfig: no player is made at home");

    // EnableInput governs the gesture system alone; PlayerInputSystem is registered further down
    // whatever the option says.
    wiring.AddIf(E, "4", options.EnableInput,
                 [&] { return std::make_shared<GestureInputSystem>(references.PlayerInputConfig); });
    wiring.Add(E, "10", std::make_shared<TimeScaleSystem>());

    wiring.AddIf(H, "3", references.CharactersDataConfig != nullptr, [&] {
        return std::make_shared<PlayerCharacterCreateSystem>(common::Logs::Game(), references.CharactersDataConfig,
                                                             "MenuIdle");
    });
    // Stands on its own row, outside the movement pipeline. Its RunOrder passes false for
    // PlayerMoveStep to allow for that step being absent.
    wiring.Add(H, "5", std::make_shared<PlayerTriggersStep>());

    // Unlike the configs checked above, a missing GuarDataConfig drops this row without a warning
    // from this function.
    wiring.AddIf(HR, "1", references.GuarDataConfig != nullptr, [&] {
        return std::make_shared<GuardCharacterCreateSystem>(common::Logs::Game(), references.GuarDataConfig);
    });

    wiring.Add(R, "2", std::make_shared<ConfigureCollisionSystem>(references.CollisionConfig));
    wiring.Add(R, "8", std::make_shared<PlayerMovementInitializationSystem>(movement));
    wiring.Add(R, "9", std::make_shared<PlayerInputSystem>(log, references.PlayerInputConfig, &movement));
    // The velocity steps get no rows of their own. Build assembles the pipeline here, and the
    // fixed timestep system receives it ready made.
    wiring.Add(R, "10",
               std::make_shared<PlayerFixedTimestepSystem>(
                   log, PlayerMovementSteps::Build(context.World, context.Shared, log, movement, audio)));
    // Only ReviveConfig decides this row. CharactersDataConfig is handed on as a pointer and can
    // be null here. The last argument is inverted: EnablePlayerDeath set to true arrives as false.
    wiring.AddIf(R, "11", references.ReviveConfig != nullptr, [&] {
        return std::make_shared<PlayerDeathSystem>(movement, *references.ReviveConfig, references.CharactersDataConfig,
                                                   !options.EnablePlayerDeath);
    });
    wiring.Add(R, "12", std::make_shared<ReviveSystem>());
    wiring.Add(R, "14", std::make_shared<PlayerMovementPositionChangedSystem>());
    wiring.Add(R, "27", std::make_shared<TutorialTimeScaleInteractSystem>());
    wiring.Add(R, "33", std::make_shared<TriggeredPlayerVFXSystem>());
    wiring.Add(R, "46", std::make_shared<TutorialGestureTimeScaleSystem>());
    wiring.Add(R, "51", std::make_shared<RunOverSystem>(Timelines::EndRun, Timelines::RunTerminated));
    wiring.Add(R, "52", std::make_shared<RevivePromptSystem>(Timelines::RevivePrompt));
    wiring.Add(R, "60", std::make_shared<DespawnAfterHitSystem>(log));
    wiring.Add(R, "63", std::make_shared<PlayerAttachedItemsSystem>());
    // One flag gates the three follow rows, so initialization, revive positioning and following
    // are requested together or not at all. Each factory dereferences the config that the flag
    // tests.
    const bool guardFollows = references.GuardFollowConfig != nullptr;
    wiring.AddIf(R, "72", guardFollows,
                 [&] { return std::make_shared<GuardFollowInitializationSystem>(*references.GuardFollowConfig); });
    wiring.AddIf(R, "73", guardFollows,
                 [&] { return std::make_shared<PlayerGuardRevivePositionSystem>(*references.GuardFollowConfig, log); });
    wiring.AddIf(R, "74", guardFollows,
                 [&] { return std::make_shared<GuardFollowSystem>(*references.GuardFollowConfig, log); });
    wiring.Add(R, "75", std::make_shared<ReviveClearSystem>());

    // The destroy systems do not share the conditions of the create systems, so they are
    // registered even when a missing config left the creation row out.
    wiring.Add(C, "2", std::make_shared<GuardCharacterDestroySystem>());
    wiring.Add(C, "3", std::make_shared<PlayerCharacterDestroySystem>());
}

}  // namespace zarn::tubeway2
