/*
 * Builds the level systems and registers them with the wiring under a table and a row label. Add
 * names no role for a system, whereas Partial names one, Run or Destroy. The scheduler and the
 * generator get their settings from the context here, at construction; the other systems are built
 * without arguments.
 */
#include "level/level_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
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

namespace zarn::tubeway2 {

void WireLevel(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    // One generator for Home and Run, so the track the menu shows is the one the run goes on.
    const auto generation = std::make_shared<LevelGenerationSystem>(context.Log, references.PlayerMovementConfig,
                                                                    references.PickupSpawnConfig, context.Seed);

    wiring.Add(E, "8", std::make_shared<PushEventTriggerSystem>());
    wiring.Add(E, "9", std::make_shared<TriggerDestroySystem>());

    wiring.Add(H, "7",
               std::make_shared<LevelSchedulerSystem>(common::Logs::LevelGeneration(), context.Scheduler.Reference));
    wiring.Add(H, "8", generation);
    wiring.Partial(H, "14", EcsSystemType::Run, std::make_shared<CleanupLevelGenerationSystem>());

    wiring.Add(R, "25", std::make_shared<TutorialStepSystem>());
    // The same object as in row 8 of H, not a second generator: a new one here would start from
    // the seed again and know nothing of the track built so far.
    wiring.Partial(R, "54", EcsSystemType::Run, generation);
    wiring.Add(R, "55", std::make_shared<SetLevelGeneratorVariablesSystem>());
    wiring.Add(R, "57", std::make_shared<RelativeGraphicsColliderPositionUpdateSystem>());
    wiring.Add(R, "58", std::make_shared<RelativePositionActionSpeedBasedUpdateSystem>());
    wiring.Add(R, "59", std::make_shared<ConditionBasedUpdateSystem>());

    wiring.Add(C, "5", std::make_shared<CleanupAffectorSystem>());
    // A separate cleanup object from the one in row 14 of H, so the two share no member state;
    // that row names Run, this one Destroy.
    wiring.Partial(C, "9", EcsSystemType::Destroy, std::make_shared<CleanupLevelGenerationSystem>());
}

}  // namespace zarn::tubeway2
