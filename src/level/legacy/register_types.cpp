/*
 * Enters the legacy level library's conditions, effects, behaviours, level components, affectors
 * and data assets into the type registry under fixed string names. The work is one straight run: a
 * value type and enumerations, then the ZARN.GameCore types with the rig and camera helpers, then
 * the ZARN.Runner types. Types go in as values, enumerations, components, assets or records, and a
 * second template argument names the base. The steps share no state but the registry. A few types
 * also get a content rule, set on what their registration call returns.
 */
#include "level/legacy/register_types.hpp"

#include <string>
#include <utility>

#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/affectors/despawn_affector.hpp"
#include "level/legacy/affectors/magnetizable_affector.hpp"
#include "level/legacy/affectors/position_affectors.hpp"
#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/behaviours/actor_trigger.hpp"
#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_set.hpp"
#include "level/legacy/behaviours/character_controller_collider.hpp"
#include "level/legacy/behaviours/composite_behaviour_set.hpp"
#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/controller_owner.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/cameras/register_camera_types.hpp"
#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/components/collider_level_component_old.hpp"
#include "level/legacy/components/curve_fixed_jump_level_component_old.hpp"
#include "level/legacy/components/curve_level_component_old.hpp"
#include "level/legacy/components/data_pass_level_component_old.hpp"
#include "level/legacy/components/probability_level_component_old.hpp"
#include "level/legacy/components/random_child_spawn_component_old.hpp"
#include "level/legacy/components/random_lane_old.hpp"
#include "level/legacy/components/repeater_level_component_old.hpp"
#include "level/legacy/components/selector_old.hpp"
#include "level/legacy/components/snappable_old.hpp"
#include "level/legacy/conditions/bool_condition.hpp"
#include "level/legacy/conditions/float_condition.hpp"
#include "level/legacy/conditions/int_condition.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/effects/actor_wrapper_effect.hpp"
#include "level/legacy/effects/bool_effect.hpp"
#include "level/legacy/effects/float_effect.hpp"
#include "level/legacy/effects/int_effect.hpp"
#include "level/legacy/effects/sub_effect.hpp"
#include "level/legacy/generator/base_level_section.hpp"
#include "level/legacy/generator/level_chunk_old.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_scheduler.hpp"
#include "level/legacy/mapping/data_mapping_config.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"
#include "level/legacy/pickups/pickup_effects.hpp"
#include "level/legacy/pickups/pickup_spawn_scheduler.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/rigs/register_rig_types.hpp"
#include "level/legacy/runner/collider_behaviour_old.hpp"
#include "level/legacy/runner/collision_utility.hpp"
#include "level/legacy/runner/lane_change.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "level/legacy/themes/despawn_themed_spawn_config.hpp"
#include "level/legacy/themes/mirror_old.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "level/legacy/themes/themed_data_passed_spawn_old.hpp"
#include "level/legacy/themes/themed_spawn_old.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"
#include "player/model/collision/character_controller_collider.hpp"

namespace zarn::gamecore {

namespace {

// A plain integer; null is no tag at all.
DataTag_Old LoadDataTagOld(const plat::sys::JsonValue& value) {
    // Null is tested first and gives a default-made tag, so an authored null loads without an
    // error, while a string or an object falls through to the last throw.
    if (value.is_null()) return {};
    if (value.is_number_integer()) {
        // Read as 64 bits so that the range test sees the real number: 2147483647 passes, while
        // 2147483648 throws with the id in the message instead of wrapping to a negative tag.
        const auto id = value.get<std::int64_t>();
        if (std::in_range<std::int32_t>(id)) return DataTag_Old(static_cast<std::int32_t>(id));
        throw plat::FormatException("DataTag_Old id " + std::to_string(id) + " does not fit 32 bits");
    }
    throw plat::FormatException("a DataTag_Old must be an integer or null");
}

}  // namespace

// The player model's types must come first because CharacterControllerCollider below is registered
// with a tubeway2 class as its base. The strings are written out by hand, not taken from the C++
// names: renaming a class leaves its registered name alone, and a misspelled string still
// compiles. The rows written out here put a base ahead of the types that name it; keep that order
// when adding one.
void register_types(plat::TypeRegistry& registry) {
    // DataTag_Old is read by the loader above instead of by listed fields, so it is authored as a
    // bare integer such as 12 and not as an object. The codec's second member stays empty.
    registry.value_type<DataTag_Old>(plat::ValueCodec<DataTag_Old>{&LoadDataTagOld, {}}, "ZARN.GameCore.DataTag_Old");
    registry.enumeration<BehaviourUpdateFrame>("ZARN.GameCore.BehaviourUpdateFrame");
    registry.enumeration<BehaviourUpdatePriority>("ZARN.GameCore.BehaviourUpdatePriority");
    registry.enumeration<ComparisonOperation>("ZARN.GameCore.ComparisonOperation");
    // Both Operation enumerations are nested in their effect, and the effect's name inside the
    // string keeps the two apart.
    registry.enumeration<FloatEffect::Operation>("ZARN.GameCore.FloatEffect.Operation");
    registry.enumeration<IntEffect::Operation>("ZARN.GameCore.IntEffect.Operation");

    // Condition and Effect go in without a base and head two families. A subclass row that leaves
    // out the second template argument still compiles, but then names no link to its family.
    registry.component<Condition>("ZARN.GameCore.Condition");
    registry.component<BoolCondition, Condition>("ZARN.GameCore.BoolCondition");
    registry.component<FloatCondition, Condition>("ZARN.GameCore.FloatCondition");
    registry.component<IntCondition, Condition>("ZARN.GameCore.IntCondition");
    registry.component<Effect>("ZARN.GameCore.Effect");
    registry.component<BoolEffect, Effect>("ZARN.GameCore.BoolEffect");
    registry.component<FloatEffect, Effect>("ZARN.GameCore.FloatEffect");
    registry.component<IntEffect, Effect>("ZARN.GameCore.IntEffect");
    registry.component<SubEffect, Effect>("ZARN.GameCore.SubEffect");
    registry.component<ActorWrapperEffect, Effect>("ZARN.GameCore.ActorWrapperEffect");

    registry.component<ActorBehaviour>("ZARN.GameCore.ActorBehaviour");
    // Three levels deep: the Enter, Stay and Exit triggers name ActorTrigger, which names
    // ActorBehaviour. The argument is the direct base, not the root.
    registry.component<ActorTrigger, ActorBehaviour>("ZARN.GameCore.ActorTrigger");
    registry.component<EnterActorTrigger, ActorTrigger>("ZARN.GameCore.EnterActorTrigger");
    registry.component<StayActorTrigger, ActorTrigger>("ZARN.GameCore.StayActorTrigger");
    registry.component<ExitActorTrigger, ActorTrigger>("ZARN.GameCore.ExitActorTrigger");
    registry.component<BaseBehaviourSet>("ZARN.GameCore.BaseBehaviourSet");
    registry.component<BehaviourSet, BaseBehaviourSet>("ZARN.GameCore.BehaviourSet");
    registry.component<CompositeBehaviourSet, BaseBehaviourSet>("ZARN.GameCore.CompositeBehaviourSet");
    registry.component<ControllerOwner>("ZARN.GameCore.ControllerOwner");
    // The first argument is this library's class and the second is the player model's class of the
    // same name. The tubeway2 qualifier is needed: without it the class would name itself as its
    // base.
    registry.component<CharacterControllerCollider, tubeway2::CharacterControllerCollider>(
        "ZARN.GameCore.CharacterControllerCollider");
    registry.component<PoolManager>("ZARN.GameCore.PoolManager");
    // Called after Effect is registered, since the rig helper registers effects that name it as
    // their base.
    RegisterRigTypes(registry);
    RegisterCameraTypes(registry);

    registry.asset<DataMappingConfig>("ZARN.GameCore.DataMappingConfig");
    registry.asset<MappedDataConfig>("ZARN.GameCore.MappedDataConfig");

    using namespace runner;
    // The using directive above brings in the runner namespace, so its classes are written without
    // a qualifier from here on. The strings change prefix too, to ZARN.Runner, with one exception,
    // Snappable.
    registry.asset<LevelGenerationSettings>("ZARN.Runner.LevelGenerationSettings");
    registry.component<LevelScheduler>("ZARN.Runner.LevelScheduler");
    registry.component<BaseLevelSection>("ZARN.Runner.BaseLevelSection");
    // The base that the level components below name, from LevelChunk_Old to PickupSpawn_Old.
    // LevelScheduler and BaseLevelSection, just above, stand apart with no base.
    registry.component<BaseLevelComponent_Old>("ZARN.Runner.BaseLevelComponent_Old");
    // The rule is assigned to the result of the registration call. Dropping the assignment would
    // still compile and leave LevelChunk_Old registered without its check, so keep the two
    // together.
    registry.component<LevelChunk_Old, BaseLevelComponent_Old>("ZARN.Runner.LevelChunk_Old").content_rule =
        &LevelChunk_Old::CheckContent;
    registry.record<ChildWeight>("ZARN.Runner.ChildWeight");
    registry.record<SelectorChildInfo>("ZARN.Runner.SelectorChildInfo");
    registry.component<Selector_Old, BaseLevelComponent_Old>("ZARN.Runner.Selector_Old");
    registry.component<RepeaterLevelComponent_Old, BaseLevelComponent_Old>("ZARN.Runner.RepeaterLevelComponent_Old");
    registry.component<ProbabilityLevelComponent_Old, BaseLevelComponent_Old>(
        "ZARN.Runner.ProbabilityLevelComponent_Old");
    registry.component<RandomChildSpawnComponent_Old, BaseLevelComponent_Old>(
        "ZARN.Runner.RandomChildSpawnComponent_Old");
    registry.component<RandomLane_Old, BaseLevelComponent_Old>("ZARN.Runner.RandomLane_Old");
    registry.component<CurveFixedJumpLevelComponent_Old, BaseLevelComponent_Old>(
        "ZARN.Runner.CurveFixedJumpLevelComponent_Old");
    registry.component<CurveLevelComponent_Old, BaseLevelComponent_Old>("ZARN.Runner.CurveLevelComponent_Old");
    registry.component<ColliderLevelComponent_Old, BaseLevelComponent_Old>("ZARN.Runner.ColliderLevelComponent_Old");
    registry.record<FloatPassData_Old>("ZARN.Runner.FloatPassData_Old");
    registry.component<DataPassLevelComponent_Old, BaseLevelComponent_Old>("ZARN.Runner.DataPassLevelComponent_Old");
    // This class comes from the common namespace and goes in under a bare name with no prefix.
    // Snappable_Old names it as its base, so its row comes first.
    registry.component<common::Snappable>("Snappable");
    registry.component<Snappable_Old, common::Snappable>("ZARN.Runner.Snappable_Old");
    registry.record<ThemedReference>("ZARN.Runner.ThemedReference");
    registry.asset<ThemeConfig_Old, MappedDataConfig>("ZARN.Runner.ThemeConfig_Old").content_rule =
        &ThemeConfig_Old::CheckContent;
    registry.asset<DespawnThemedSpawnConfig>("ZARN.Runner.DespawnThemedSpawnConfig");
    registry.component<ThemedSpawn_Old, BaseLevelComponent_Old>("ZARN.Runner.ThemedSpawn_Old");
    registry.component<ThemedDataPassedSpawn_Old, ThemedSpawn_Old>("ZARN.Runner.ThemedDataPassedSpawn_Old");
    registry.component<Mirror_Old, BaseLevelComponent_Old>("ZARN.Runner.Mirror_Old");

    // Runner effects and collisions; the legacy collider and hits are distinct from the game's.
    registry.component<RunnerCharacterControllerCollider, CharacterControllerCollider>(
        "ZARN.Runner.RunnerCharacterControllerCollider");
    registry.component<ColliderBehaviour_Old, BaseLevelComponent_Old>("ZARN.Runner.ColliderBehaviour_Old");
    registry.component<AddCharacterControllerColliderEffect, Effect>(
        "ZARN.Runner.AddCharacterControllerColliderEffect");
    registry.component<AddCharacterControllerEffect, Effect>("ZARN.Runner.AddCharacterControllerEffect");
    registry.component<RaycastEffect, Effect>("ZARN.Runner.RaycastEffect");
    registry.enumeration<StartLaneChangeEffect::Direction>("ZARN.Runner.StartLaneChangeEffect.Direction");
    // Of the effects registered in this body, this is the one that gets a content rule; its nested
    // Direction enumeration goes in on the row before.
    registry.component<StartLaneChangeEffect, Effect>("ZARN.Runner.StartLaneChangeEffect").content_rule =
        &StartLaneChangeEffect::CheckContent;
    registry.component<RandomLaneEffect, Effect>("ZARN.Runner.RandomLaneEffect");
    registry.component<FixedJumpVelocityEffect, Effect>("ZARN.Runner.FixedJumpVelocityEffect");
    registry.component<ProcessMagnetEffect, Effect>("ZARN.Runner.ProcessMagnetEffect");
    registry.component<ProcessCustomMotionEffect, Effect>("ZARN.Runner.ProcessCustomMotionEffect");
    registry.component<DespawnSceneObjectEffect, Effect>("ZARN.Runner.DespawnSceneObjectEffect");

    // Pickup spawning.
    registry.record<PickupSpawnData>("ZARN.Runner.PickupSpawnData");
    registry.component<PickupSpawnScheduler>("ZARN.Runner.PickupSpawnScheduler");
    registry.component<PickupSpawn_Old, BaseLevelComponent_Old>("ZARN.Runner.PickupSpawn_Old");
    registry.component<PreparePickupArrayEffect, Effect>("ZARN.Runner.PreparePickupArrayEffect");
    registry.component<BonusFeverSpawnEffect, Effect>("ZARN.Runner.BonusFeverSpawnEffect");
    registry.component<TagStackedObjectEffect, Effect>("ZARN.Runner.TagStackedObjectEffect");

    // Affectors. One axis enumeration serves the three kinds that have one.
    registry.enumeration<AffectorAxis>("ZARN.Runner.RelativePositionAffector.Axis");
    // Affector heads this family; AffectorController, on the next row, is registered with no base
    // and so is not one of them. The axis string above carries RelativePositionAffector's name
    // although the C++ type is the separate AffectorAxis, so the kinds that share the type share
    // that string as well.
    registry.component<Affector>("ZARN.Runner.Affector");
    registry.component<AffectorController>("ZARN.Runner.AffectorController");
    registry.component<CurveOffsetAffector, Affector>("ZARN.Runner.CurveOffsetAffector");
    registry.component<RelativePositionAffector, Affector>("ZARN.Runner.RelativePositionAffector");
    registry.component<RelativeCurvePositionAffector, Affector>("ZARN.Runner.RelativeCurvePositionAffector")
        .content_rule = &RelativeCurvePositionAffector::CheckContent;
    registry.component<RelativeGraphicsColliderComponent_Old>("ZARN.Runner.RelativeGraphicsColliderComponent_Old");
    registry
        .component<RelativeGraphicsColliderPositionAffector_Old, Affector>(
            "ZARN.Runner.RelativeGraphicsColliderPositionAffector_Old")
        .content_rule = &RelativeGraphicsColliderPositionAffector_Old::CheckContent;
    registry.component<DespawnAffector, Affector>("ZARN.Runner.DespawnAffector");
    // Like AffectorController, this root is registered without Affector as its base, unlike the
    // rows around it.
    registry.component<DespawnAffectorRoot>("ZARN.Runner.DespawnAffectorRoot");
    registry.component<MagnetizableAffector, Affector>("ZARN.Runner.MagnetizableAffector");
}

}  // namespace zarn::gamecore
