#include "level/model/register_types.hpp"

#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/level_scheduler_config_named_reference.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/pool/data_tag_pre_poolable.hpp"
#include "level/model/pool/despawn_root.hpp"
#include "level/model/pool/level_chunk_pre_poolable.hpp"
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
#include "level/model/chunks/chunk_environment_flags.hpp"
#include "level/model/chunks/chunk_environment_marker.hpp"
#include "level/model/chunks/chunk_environment_segment.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/chunks/level_chunk_data_weighted.hpp"
#include "level/model/chunks/level_data_preview.hpp"
#include "level/model/sections/base_section.hpp"
#include "level/model/sections/condition.hpp"
#include "level/model/sections/effect.hpp"
#include "level/model/tutorial/tutorial_step_component.hpp"
#include "level/model/tutorial/tutorial_step_component_provider.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::level_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<LevelSchedulerConfig>("LevelSchedulerConfig");
    registry.asset<PickupSpawnConfig>("PickupSpawnConfig");
    registry.record<LevelSchedulerConfigNamedReference>("LevelSchedulerConfigNamedReference");
    registry.component<Condition>("Condition");
    registry.component<Effect>("Effect");
    registry.component<BaseSection>("BaseSection");
    registry.enumeration<ChunkEnvironmentFlags>("ChunkEnvironmentFlags");
    registry.record<ChunkEnvironmentSegment>("ChunkEnvironmentSegment");
    registry.component<ChunkEnvironmentMarker>("ChunkEnvironmentMarker");
    registry.component<LevelDataPreview>("LevelDataPreview");
    registry.record<LevelChunkDataWeighted>("LevelChunkDataWeighted");
    registry.record<TutorialStepComponent>("TutorialStepComponent");
    registry.component<TutorialStepComponentProvider>("TutorialStepComponentProvider");
    registry.component<DespawnRoot>("DespawnRoot");
    registry.record<DataTagPrePoolable>("DataTagPrePoolable");
    registry.record<LevelChunkPrePoolable>("LevelChunkPrePoolable");
    registry.component<BaseLevelData>("BaseLevelData");
    registry.component<LevelChunkData, BaseLevelData>("LevelChunkData").content_rule = &LevelChunkData::CheckContent;
    registry.component<ConvertToEntity>("ConvertToEntity");
    registry.component<TriggerEntity>("TriggerEntity");
    registry.record<TriggerEntityComponent>("TriggerEntityComponent");
    registry.record<TriggerComponent>("TriggerComponent");
    registry.record<DestroyTriggerComponent>("DestroyTriggerComponent");
    registry.record<EntityDestroyedEventComponent>("EntityDestroyedEventComponent");
    registry.component<TriggerComponentProvider>("TriggerComponentProvider");
    registry.component<TriggerEntityComponentProvider>("TriggerEntityComponentProvider");
    registry.component<DestroyTriggerComponentProvider>("DestroyTriggerComponentProvider");
    registry.component<EntityDestroyedEventListener>("EntityDestroyedEventListener");
    registry.component<PushEvent>("PushEvent");
}

}  // namespace zarn::tubeway2::level_model
