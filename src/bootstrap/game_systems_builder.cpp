#include "bootstrap/game_systems_builder.hpp"

#include <chrono>
#include <utility>
#include <vector>

#include "bootstrap/framework/change_state_after_time_system.hpp"
#include "bootstrap/framework/change_state_on_cancel_system.hpp"
#include "bootstrap/framework/change_state_on_run_system.hpp"
#include "bootstrap/framework/cleanup_component_system.hpp"
#include "bootstrap/framework/game_system.hpp"
#include "bootstrap/framework/time_sync_system.hpp"
#include "bootstrap/initial_theme_stand_in_system.hpp"
#include "bootstrap/revive_flow_stand_in.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "core/ecs/system_state_machine.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "level/affectors/cleanup_affector_system.hpp"
#include "level/affectors/condition_based_update_system.hpp"
#include "level/affectors/relative_graphics_collider_position_update_system.hpp"
#include "level/affectors/relative_position_action_speed_based_update_system.hpp"
#include "level/generation/cleanup_level_generation_system.hpp"
#include "level/generation/level_generation_system.hpp"
#include "level/generation/set_level_generator_variables_system.hpp"
#include "level/scheduler/level_scheduler_system.hpp"
#include "level/triggers/push_event_trigger_system.hpp"
#include "level/triggers/trigger_destroy_system.hpp"
#include "level/tutorial/tutorial_step_system.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persist_profile_system.hpp"
#include "meta/profile/run_data_update_and_persist_profile_system.hpp"
#include "platform/base/errors.hpp"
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

namespace {

template <class T>
const T& PickEntry(const std::vector<T>& entries, bool enableDebugging, std::int32_t debugIndex, const char* what) {
    if (entries.empty()) throw plat::InvalidOperationException(std::string("The game references list no ") + what);
    if (enableDebugging && debugIndex >= 0 && debugIndex < static_cast<std::int32_t>(entries.size()))
        return entries[static_cast<std::size_t>(debugIndex)];
    return entries.front();
}

// The millisecond part (0 to 999) of the clock.
std::int32_t ClockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

template <class T>
T& Required(T* config, const char* what) {
    if (!config) throw plat::InvalidOperationException(std::string("The game references hold no ") + what);
    return *config;
}

}  // namespace

GameSystemsBuilder::GameSystemsBuilder() : Logger(common::Logs::Game()) {}

std::shared_ptr<GameSystems> GameSystemsBuilder::Build(Services& services, const GameReferences& references,
                                                       const std::function<void(GameSystemsBuilder&)>& withBuilder) {
    GameSystemsBuilder builder;
    if (withBuilder) withBuilder(builder);
    return builder.Build(services, references);
}

std::shared_ptr<GameSystems> GameSystemsBuilder::Build(Services& services, const GameReferences& references) {
    // 1. Preparation.
    const common::Log log = Logger ? *Logger : common::Log::Null();
    auto world = std::make_unique<plat::ecs::World>();
    auto shared = std::make_unique<SharedData>();
    shared->Debug = services.Debug;
    if (services.Profile) shared->Profile = services.Profile->PlayerProfile();
    if (EnableFpsCounter) shared->Debug->ShowFPSSimplifed = true;

    auto groups = [&] { return common::EcsSystemsBuilder(log, *world, shared.get()); };
    using common::EcsSystemType;
    using Timelines = common::DataTags::Timelines;
    const auto reviveOffer = std::make_shared<ReviveOfferStandIn>();

    // 2. Early and late group sets.
    auto early = groups()
                     .AddIf(EnableInput,
                            [&] { return std::make_shared<GestureInputSystem>(references.PlayerInputConfig); })
                     .Add({std::make_shared<GameSystem>(), std::make_shared<TimeSyncSystem>(),
                           std::make_shared<PushEventTriggerSystem>(), std::make_shared<TriggerDestroySystem>()})
                     .Add({std::make_shared<TimelineRequestStandInSystem>(reviveOffer, references.ReviveConfig,
                                                                          StandInAcceptsRevive)})
                     .Add({std::make_shared<TimeScaleSystem>()})
                     .Build();
    auto late = groups().Build();

    // 3. What several states share.
    const std::int32_t seed = LevelGenerationRandomSeed ? *LevelGenerationRandomSeed : ClockMilliseconds();
    const LevelSchedulerConfigNamedReference& scheduler = PickEntry(
        references.LevelSchedulerConfigs, EnableDebugging, services.Debug->LevelSchedulerID, "level scheduler configurations");
    const ThemeConfigNamedReference& theme =
        PickEntry(references.ThemeConfigs, EnableDebugging, services.Debug->ThemeConfigID, "theme configurations");
    const PlayerMovementConfig& movement = Required(references.PlayerMovementConfig, "PlayerMovementConfig");
    movement.ThrowIfInvalid();
    const AudioConfig& audio = Required(references.AudioConfig, "AudioConfig");
    if (!references.ReviveConfig) log.Warning("The game references hold no ReviveConfig: deaths are not settled");
    if (!references.CharactersDataConfig)
        log.Warning("The game references hold no CharactersDataConfig: no player is made at home");
    const auto levelGeneration = std::make_shared<LevelGenerationSystem>(log, references.PlayerMovementConfig,
                                                                         references.PickupSpawnConfig, seed);

    // 4. The states.
    auto none = groups()
                    .Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Home)})
                    .AddPartial(EcsSystemType::Init | EcsSystemType::Load,
                                {std::make_shared<InitialThemeStandInSystem>(theme)})
                    .Build();
    auto home = groups()
                    .AddIf(references.CharactersDataConfig != nullptr,
                           [&] {
                               return std::make_shared<PlayerCharacterCreateSystem>(
                                   common::Logs::Game(), references.CharactersDataConfig, "MenuIdle");
                           })
                    .AddIf(!EnableMainMenu, [] { return std::make_shared<ChangeStateOnRunSystem>(GameState::HomeToRun); })
                    .Add({std::make_shared<PlayerTriggersStep>()})
                    .Add({std::make_shared<LevelSchedulerSystem>(common::Logs::LevelGeneration(), scheduler.Reference),
                          levelGeneration})
                    .AddPartial(EcsSystemType::Run, {std::make_shared<CleanupLevelGenerationSystem>()})
                    .Add({std::make_shared<PersistProfileSystem>(services.Profile)})
                    .Build();
    // Stand-in for the start-run timeline, whose signal moves on to the run.
    auto homeToRun = groups().Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Run)}).Build();
    auto run = groups()
                   .Add({std::make_shared<ConfigureCollisionSystem>(references.CollisionConfig)})
                   .Add({std::make_shared<PlayerMovementInitializationSystem>(movement)})
                   .Add({std::make_shared<PlayerInputSystem>(log, references.PlayerInputConfig, &movement)})
                   .Add({std::make_shared<PlayerFixedTimestepSystem>(
                       log, PlayerMovementSteps::Build(*world, *shared, log, movement, audio))})
                   .AddIf(references.ReviveConfig != nullptr,
                          [&] {
                              return std::make_shared<PlayerDeathSystem>(movement, *references.ReviveConfig,
                                                                         references.CharactersDataConfig,
                                                                         !EnablePlayerDeath, nullptr);
                          })
                   .Add({std::make_shared<ReviveSystem>()})
                   .Add({std::make_shared<PlayerMovementPositionChangedSystem>()})
                   .Add({std::make_shared<TutorialStepSystem>()})
                   .Add({std::make_shared<TutorialTimeScaleInteractSystem>()})
                   .Add({std::make_shared<TriggeredPlayerVFXSystem>()})
                   .Add({std::make_shared<TutorialGestureTimeScaleSystem>()})
                   .Add({std::make_shared<RunOverSystem>(Timelines::EndRun, Timelines::RunTerminated),
                         std::make_shared<RevivePromptSystem>(Timelines::RevivePrompt),
                         std::make_shared<ReviveOfferStandInSystem>(reviveOffer, services.Profile.get())})
                   .AddPartial(EcsSystemType::Run, {levelGeneration})
                   .Add({std::make_shared<SetLevelGeneratorVariablesSystem>()})
                   .Add({std::make_shared<RelativeGraphicsColliderPositionUpdateSystem>(),
                         std::make_shared<RelativePositionActionSpeedBasedUpdateSystem>(),
                         std::make_shared<ConditionBasedUpdateSystem>()})
                   .Add({std::make_shared<DespawnAfterHitSystem>(log)})
                   .Add({std::make_shared<PlayerAttachedItemsSystem>()})
                   .Add({std::make_shared<ReviveClearSystem>()})
                   .AddIf(TerminateRunAfterTime.has_value(),
                          [&] {
                              return std::make_shared<ChangeStateAfterTimeSystem>(log, *TerminateRunAfterTime,
                                                                                  GameState::Terminate);
                          })
                   .AddIf(TerminateRunOnCancel.has_value(),
                          [&] {
                              return std::make_shared<ChangeStateOnCancelSystem>(log, *TerminateRunOnCancel,
                                                                                 GameState::Terminate);
                          })
                   .Build();
    auto runOver = groups().Add({std::make_shared<RunDataUpdateAndPersistProfileSystem>(services.Profile)}).Build();
    auto transition = groups().Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Cleanup)}).Build();
    auto cleanup = groups()
                       .Add({std::make_shared<PlayerCharacterDestroySystem>()})
                       .Add({std::make_shared<CleanupAffectorSystem>()})
                       .Add({std::make_shared<CleanupComponentSystem>()})
                       .AddPartial(EcsSystemType::Destroy, {std::make_shared<CleanupLevelGenerationSystem>()})
                       .Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Home)})
                       .Build();
    auto terminate = groups().Build();

    // 5. The state machine and the game systems.
    std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
    states.emplace_back(GameState::None, std::move(none));
    states.emplace_back(GameState::Home, std::move(home));
    states.emplace_back(GameState::HomeToRun, std::move(homeToRun));
    states.emplace_back(GameState::Run, std::move(run));
    states.emplace_back(GameState::RunOver, std::move(runOver));
    states.emplace_back(GameState::Cleanup, std::move(cleanup));
    states.emplace_back(GameState::Transition, std::move(transition));
    states.emplace_back(GameState::Terminate, std::move(terminate));
    auto machine = std::make_unique<common::SystemStateMachine<GameState>>(log, std::move(states));
    return std::make_shared<GameSystems>(std::move(world), std::move(early), std::move(late), std::move(machine),
                                         std::move(shared));
}

}  // namespace zarn::tubeway2
