/*
 * Enters the level model's types into the registry it is given, each under a string name and as
 * one of four kinds: record, asset, component or enumeration. A component that extends another
 * registered type names that base as a second template argument, and the base is entered earlier
 * in the same pass. Some entries also get a content rule, a check function whose address is stored
 * on the entry and not run here. No state is kept outside the registry.
 */
#include "level/model/register_types.hpp"

#include "level/model/affectors/condition_based_affector.hpp"
#include "level/model/affectors/relative_graphics_collider_position_affector.hpp"
#include "level/model/affectors/relative_graphics_collider_position_child_data.hpp"
#include "level/model/affectors/relative_position_action_speed_based_affector.hpp"
#include "level/model/affectors/relative_position_action_speed_based_component_provider.hpp"
#include "level/model/chunks/chunk_environment_flags.hpp"
#include "level/model/chunks/chunk_environment_marker.hpp"
#include "level/model/chunks/chunk_environment_segment.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/chunks/level_chunk_data_weighted.hpp"
#include "level/model/chunks/level_data_preview.hpp"
#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/conversion/converted_provider_check.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/environment/environment_chunk_data_weighted.hpp"
#include "level/model/environment/environment_chunk_flags_toggle_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/environment/environment_sub_district.hpp"
#include "level/model/level_scheduler_config_named_reference.hpp"
#include "level/model/pool/data_tag_pre_poolable.hpp"
#include "level/model/pool/despawn_root.hpp"
#include "level/model/pool/environment_chunk_pre_poolable.hpp"
#include "level/model/pool/level_chunk_pre_poolable.hpp"
#include "level/model/sections/base_section.hpp"
#include "level/model/sections/base_section_of.hpp"
#include "level/model/sections/condition.hpp"
#include "level/model/sections/effect.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "level/model/triggers/destroy_trigger_component.hpp"
#include "level/model/triggers/destroy_trigger_component_provider.hpp"
#include "level/model/triggers/entity_destroyed_event_component.hpp"
#include "level/model/triggers/entity_destroyed_event_listener.hpp"
#include "level/model/triggers/push_event.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/model/triggers/trigger_entity.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "level/model/triggers/trigger_entity_component_provider.hpp"
#include "level/model/tutorial/tutorial_step_component.hpp"
#include "level/model/tutorial/tutorial_step_component_provider.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::level_model {

void register_types(plat::TypeRegistry& registry) {
    // A nested type goes in under its bare name, without the enclosing class, so that name has to
    // stay distinct from the other names used here.
    registry.record<LevelSchedulerConfig::RepeatedTags>("RepeatedTags");
    // The call gives back the new entry, which is why a rule can be set in the same statement.
    registry.asset<LevelSchedulerConfig>("LevelSchedulerConfig").content_rule = &LevelSchedulerConfig::CheckContent;
    registry.record<PickupSpawnConfig::PickupSpawn>("PickupSpawn");
    registry.asset<PickupSpawnConfig>("PickupSpawnConfig");
    registry.record<LevelSchedulerConfigNamedReference>("LevelSchedulerConfigNamedReference");
    // Condition and Effect are abstract, yet they are registered themselves because BaseSection
    // holds its two lists as handles to exactly these types.
    registry.component<Condition>("Condition");
    registry.component<Effect>("Effect");
    registry.component<BaseSection>("BaseSection");
    // The registered name differs from the C++ one, since this is a template instance. Its own
    // reflect() lists only the weight; the conditions, effects and id are listed by BaseSection,
    // the base named here.
    registry.component<BaseSectionOf<LevelChunkData>, BaseSection>("LevelChunkSection");
    // Its section list holds handles to the type entered just above as LevelChunkSection.
    registry.component<LevelScheduler>("LevelScheduler");
    registry.enumeration<ChunkEnvironmentFlags>("ChunkEnvironmentFlags");
    registry.record<ChunkEnvironmentSegment>("ChunkEnvironmentSegment");
    registry.component<ChunkEnvironmentMarker>("ChunkEnvironmentMarker");
    registry.component<LevelDataPreview>("LevelDataPreview");
    registry.record<LevelChunkDataWeighted>("LevelChunkDataWeighted");
    // A record in spite of its name: the struct does not derive from plat::Component. The provider
    // on the next line is the scene component.
    registry.record<TutorialStepComponent>("TutorialStepComponent");
    registry.component<TutorialStepComponentProvider>("TutorialStepComponentProvider");
    registry.component<DespawnRoot>("DespawnRoot");
    registry.record<DataTagPrePoolable>("DataTagPrePoolable");
    registry.record<LevelChunkPrePoolable>("LevelChunkPrePoolable");
    // Entered ahead of the six components below that name it as their base, from LevelChunkData to
    // RelativePositionActionSpeedBasedAffector. A new content type built on it belongs after this
    // line.
    registry.component<BaseLevelData>("BaseLevelData");
    registry.component<LevelChunkData, BaseLevelData>("LevelChunkData").content_rule = &LevelChunkData::CheckContent;
    registry.component<ConvertToEntity>("ConvertToEntity");
    // TriggerEntity is the scene component on the collider, while TriggerEntityComponent below is
    // the plain struct kept on the entity, hence the two different kinds of registration.
    registry.component<TriggerEntity>("TriggerEntity");
    registry.record<TriggerEntityComponent>("TriggerEntityComponent");
    registry.record<TriggerComponent>("TriggerComponent");
    registry.record<DestroyTriggerComponent>("DestroyTriggerComponent");
    registry.record<EntityDestroyedEventComponent>("EntityDestroyedEventComponent");
    // This rule is a free function, not a static member of the type as the other rules are, and of
    // the providers entered here only this one has it.
    registry.component<TriggerComponentProvider>("TriggerComponentProvider").content_rule = &CheckProviderIsConverted;
    registry.component<TriggerEntityComponentProvider>("TriggerEntityComponentProvider");
    registry.component<DestroyTriggerComponentProvider>("DestroyTriggerComponentProvider");
    registry.component<EntityDestroyedEventListener>("EntityDestroyedEventListener");
    registry.component<PushEvent>("PushEvent");
    registry.component<EnvironmentChunkData, BaseLevelData>("EnvironmentChunkData");
    registry.record<EnvironmentChunkDataWeighted>("EnvironmentChunkDataWeighted");
    registry.record<EnvironmentChunkPrePoolable>("EnvironmentChunkPrePoolable");
    // Shares BaseSection with the level sections, so the base is the same one that
    // LevelChunkSection names; EnvironmentDistrict below is entered without a base.
    registry.component<EnvironmentSubDistrict, BaseSection>("EnvironmentSubDistrict").content_rule =
        &EnvironmentSubDistrict::CheckContent;
    registry.component<EnvironmentDistrict>("EnvironmentDistrict");
    registry.component<EnvironmentChunkFlagsToggleData, BaseLevelData>("EnvironmentChunkFlagsToggleData");
    // Enumerations take the same form as the other kinds: the C++ type as template argument and
    // its name as a string.
    registry.enumeration<RelativeGraphicsColliderPositionTransformType>(
        "RelativeGraphicsColliderPositionTransformType");
    registry.record<ConditionedEvent>("ConditionedEvent");
    registry.component<ConditionBasedAffector, BaseLevelData>("ConditionBasedAffector");
    // The child data is entered without a base but with its own content rule, separate from the
    // rule of the affector that follows.
    registry.component<RelativeGraphicsColliderPositionChildData>("RelativeGraphicsColliderPositionChildData")
        .content_rule = &RelativeGraphicsColliderPositionChildData::CheckContent;
    registry
        .component<RelativeGraphicsColliderPositionAffector, BaseLevelData>("RelativeGraphicsColliderPositionAffector")
        .content_rule = &RelativeGraphicsColliderPositionAffector::CheckContent;
    // Again a plain record followed by its provider component; the affector after them is a third,
    // separate type and the only one of the three based on BaseLevelData.
    registry.record<RelativePositionActionSpeedBasedComponent>("RelativePositionActionSpeedBasedComponent");
    registry.component<RelativePositionActionSpeedBasedComponentProvider>(
        "RelativePositionActionSpeedBasedComponentProvider");
    registry.component<RelativePositionActionSpeedBasedAffector, BaseLevelData>(
        "RelativePositionActionSpeedBasedAffector");
}

}  // namespace zarn::tubeway2::level_model
