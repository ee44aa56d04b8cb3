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
#include "bootstrap/feedback_completer_stand_in_system.hpp"
#include "bootstrap/initial_theme_stand_in_system.hpp"
#include "bootstrap/perk_overviews_stand_in_system.hpp"
#include "bootstrap/player_animation_values_stand_in_system.hpp"
#include "bootstrap/revive_flow_stand_in.hpp"
#include "bootstrap/scene_cameras_stand_in_system.hpp"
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
#include "meta/model/gamedata/gamedata_service.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persist_profile_system.hpp"
#include "meta/profile/run_data_update_and_persist_profile_system.hpp"
#include "pickups/boards/board_charge_pickup_system.hpp"
#include "pickups/boards/player_board_charge_system.hpp"
#include "pickups/boards/player_board_config_init_system.hpp"
#include "pickups/boards/player_board_ride_system.hpp"
#include "pickups/boards/player_feedback_system.hpp"
#include "pickups/buried/buried_item_system.hpp"
#include "pickups/buried/buried_revealed_items_update.hpp"
#include "pickups/coins/coin_system.hpp"
#include "pickups/coins/coins_pickup_system.hpp"
#include "pickups/doubler/coin_doubler_pick_up_system.hpp"
#include "pickups/doubler/coin_doubler_system.hpp"
#include "pickups/keys/key_pickup_system.hpp"
#include "pickups/keys/key_system.hpp"
#include "pickups/magnet/magnet_config_init_system.hpp"
#include "pickups/magnet/magnet_pickup_process_system.hpp"
#include "pickups/magnet/magnet_process_system.hpp"
#include "pickups/motion/motion_system.hpp"
#include "pickups/perks/board_charge_for_coins_system.hpp"
#include "pickups/perks/board_charge_with_powerup_perk_system.hpp"
#include "pickups/perks/board_increase_multiplier_perk_system.hpp"
#include "pickups/perks/gain_board_energy_perk_system.hpp"
#include "pickups/perks/magnet_on_board_perk_system.hpp"
#include "pickups/perks/player_perks_run_system.hpp"
#include "pickups/perks/player_prepare_perks_system.hpp"
#include "pickups/perks/random_power_up_perk_system.hpp"
#include "pickups/motion/pick_up_tracking_system.hpp"
#include "pickups/run_data/bounced_times_system.hpp"
#include "pickups/run_data/run_data_system.hpp"
#include "pickups/run_data/stomped_system.hpp"
#include "pickups/sacks/coin_sack_pickup_system.hpp"
#include "pickups/sacks/explosion_coin_system.hpp"
#include "pickups/score/score_system.hpp"
#include "pickups/stars/secret_star_pickup_system.hpp"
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

// Frames a score or power-up feedback flies before it is credited, until the run screen flies it.
constexpr std::int32_t kFeedbackFlightFrames = 45;
// Seconds the perk overview plays before the perks apply, until the run screen presents them.
constexpr float kPerkOverviewSeconds = 2.0f;
// How the end-of-run timeline plays until it exists: the guard's catch for a second, then the
// catch shot's placement, then the run is over.
constexpr EndRunStandInTiming kEndRunTiming{1.0f, 2.0f};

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
                                                                          StandInAcceptsRevive, kEndRunTiming)})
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
    if (!references.MagnetPickupConfig) log.Warning("The game references hold no MagnetPickupConfig: no magnets");
    if (!references.CoinDoublerConfig) log.Warning("The game references hold no CoinDoublerConfig: no coin doublers");
    if (!references.SecretStarPickUpConfig)
        log.Warning("The game references hold no SecretStarPickUpConfig: no secret stars");
    if (!references.StatsConfig) log.Warning("The game references hold no StatsConfig: no score");
    if (!references.GuardFollowConfig) log.Warning("The game references hold no GuardFollowConfig: no guard chase");
    if (!references.CharactersDataConfig)
        log.Warning("The game references hold no CharactersDataConfig: no player is made at home");
    const bool boardsReady = references.BoardConfig != nullptr && references.FxConfig != nullptr;
    if (!boardsReady) log.Warning("The game references hold no BoardsConfig or FxConfig: no boards");
    const auto boardRide = boardsReady ? std::make_shared<PlayerBoardRideSystem>(*references.BoardConfig) : nullptr;
    const bool gamedataReady = services.GamedataService != nullptr;
    if (!gamedataReady) log.Warning("The services hold no gamedata: no score and no perks");
    const auto preparePerks =
        gamedataReady ? std::make_shared<PlayerPreparePerksSystem>(log, services.GamedataService->Collection().Dashers,
                                                                   references.PerkReferenceConfig)
                      : nullptr;
    const auto perkOverviews = std::make_shared<PerkOverviewsStandInSystem>(kPerkOverviewSeconds);
    const auto levelGeneration = std::make_shared<LevelGenerationSystem>(log, references.PlayerMovementConfig,
                                                                         references.PickupSpawnConfig, seed);

    // 4. The states.
    auto none = groups()
                    .Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Home)})
                    .AddPartial(EcsSystemType::Init | EcsSystemType::Load,
                                {std::make_shared<InitialThemeStandInSystem>(theme)})
                    .Add({std::make_shared<SceneCamerasStandInSystem>(log)})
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
    auto homeToRun = groups()
                         .AddIf(references.GuarDataConfig != nullptr,
                                [&] {
                                    return std::make_shared<GuardCharacterCreateSystem>(common::Logs::Game(),
                                                                                        references.GuarDataConfig);
                                })
                         .Add({std::make_shared<PlayerBoardConfigInitSystem>()})
                         .AddIfPartial(EcsSystemType::Load, gamedataReady, {preparePerks})
                         .AddIfPartial(EcsSystemType::Init | EcsSystemType::Load, boardsReady, {boardRide})
                         .Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Run)})
                         .Build();
    auto run = groups()
                   .Add({std::make_shared<ConfigureCollisionSystem>(references.CollisionConfig)})
                   .AddIf(gamedataReady, {perkOverviews})
                   .AddIf(gamedataReady,
                          [&] {
                              const auto& gamedata = services.GamedataService->Collection();
                              return std::make_shared<PlayerPerksRunSystem>(log, gamedata.Dashers, gamedata.Perks,
                                                                            perkOverviews);
                          })
                   .AddIf(references.MagnetPickupConfig != nullptr,
                          [&] { return std::make_shared<MagnetConfigInitSystem>(*references.MagnetPickupConfig); })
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
                   .Add({std::make_shared<PlayerAnimationValuesStandInSystem>()})
                   .Add({std::make_shared<PlayerMovementPositionChangedSystem>()})
                   .Add({std::make_shared<MagnetPickupProcessSystem>(audio, *shared)})
                   .Add({std::make_shared<CoinsPickupSystem>(), std::make_shared<KeyPickupSystem>(),
                         std::make_shared<CoinSackPickupSystem>(audio), std::make_shared<ExplosionCoinSystem>()})
                   .AddIf(references.CoinDoublerConfig != nullptr,
                          [&] { return std::make_shared<CoinDoublerSystem>(*references.CoinDoublerConfig, audio); })
                   .Add({std::make_shared<CoinDoublerPickUpSystem>()})
                   .AddIf(boardsReady, [&] { return std::make_shared<BoardChargePickupSystem>(audio); })
                   .Add({std::make_shared<BuriedItemSystem>()})
                   .AddIf(references.SecretStarPickUpConfig != nullptr,
                          [&] {
                              return std::make_shared<SecretStarPickupSystem>(*references.SecretStarPickUpConfig);
                          })
                   .Add({std::make_shared<TutorialStepSystem>()})
                   .Add({std::make_shared<BouncedTimesSystem>()})
                   .Add({std::make_shared<TutorialTimeScaleInteractSystem>()})
                   .Add({std::make_shared<StompedSystem>(), std::make_shared<MotionSystem>(),
                         std::make_shared<BuriedRevealedItemsUpdate>()})
                   .Add({std::make_shared<TriggeredPlayerVFXSystem>()})
                   .Add({std::make_shared<MagnetOnBoardPerkSystem>(), std::make_shared<BoardChargeForCoinsSystem>(),
                         std::make_shared<BoardIncreaseMultiplierPerkSystem>(),
                         std::make_shared<BoardChargeWithPowerupPerkSystem>()})
                   .Add({std::make_shared<MagnetProcessSystem>()})
                   .Add({std::make_shared<PickUpTrackingSystem>(*shared)})
                   .Add({std::make_shared<RandomPowerUpPerkSystem>(), std::make_shared<GainBoardEnergyPerkSystem>()})
                   .AddIf(boardsReady,
                          [&] {
                              return std::make_shared<PlayerBoardChargeSystem>(*references.BoardConfig,
                                                                               *references.FxConfig);
                          })
                   .AddIfPartial(EcsSystemType::Run, boardsReady, {boardRide})
                   .AddIf(boardsReady, [&] { return std::make_shared<PlayerFeedbackSystem>(*references.BoardConfig); })
                   .Add({std::make_shared<TutorialGestureTimeScaleSystem>()})
                   .Add({std::make_shared<CoinSystem>(audio), std::make_shared<KeySystem>(audio)})
                   .AddIf(references.StatsConfig != nullptr && gamedataReady,
                          [&] {
                              return std::make_shared<ScoreSystem>(
                                  *references.StatsConfig, services.GamedataService->Collection().Dashers, audio);
                          })
                   .Add({std::make_shared<RunDataSystem>()})
                   .Add({std::make_shared<FeedbackCompleterStandInSystem>(kFeedbackFlightFrames)})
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
                   .AddIf(references.GuardFollowConfig != nullptr,
                          [&] { return std::make_shared<GuardFollowInitializationSystem>(*references.GuardFollowConfig); })
                   .AddIf(references.GuardFollowConfig != nullptr,
                          [&] {
                              return std::make_shared<PlayerGuardRevivePositionSystem>(*references.GuardFollowConfig,
                                                                                       log);
                          })
                   .AddIf(references.GuardFollowConfig != nullptr,
                          [&] { return std::make_shared<GuardFollowSystem>(*references.GuardFollowConfig, log); })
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
    auto runOver = groups()
                       .Add({std::make_shared<RunDataUpdateAndPersistProfileSystem>(services.Profile)})
                       .AddIfPartial(EcsSystemType::Destroy, boardsReady, {boardRide})
                       .Build();
    auto transition = groups().Add({std::make_shared<ChangeStateOnRunSystem>(GameState::Cleanup)}).Build();
    auto cleanup = groups()
                       .Add({std::make_shared<GuardCharacterDestroySystem>()})
                       .Add({std::make_shared<PlayerCharacterDestroySystem>()})
                       .AddIfPartial(EcsSystemType::Destroy, gamedataReady, {preparePerks})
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
