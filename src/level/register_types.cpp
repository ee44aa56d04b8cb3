/*
 * Hands the type registry one entry per level type, among them conditions, effects, sections and
 * level data. The entries are plain sequential calls that share nothing but the registry passed
 * in. A component entry gives the C++ type, the base types it is registered under, if there are
 * any, and a name string; a record entry gives a type and a name without a base. Where a base is
 * itself registered here, its entry comes before that of the type built on it.
 */
#include "level/register_types.hpp"

#include "level/art/adjust_relative_to_parent.hpp"
#include "level/art/art_shuffle_chunk_children.hpp"
#include "level/conditions/bounced_condition.hpp"
#include "level/conditions/chunk_environment_flags_condition.hpp"
#include "level/conditions/chunk_length_condition.hpp"
#include "level/conditions/chunk_spawned_count_condition.hpp"
#include "level/conditions/section_spawned_count_condition.hpp"
#include "level/conditions/spawn_distance_condition.hpp"
#include "level/conditions/stomped_condition.hpp"
#include "level/conditions/tutorial_step_condition.hpp"
#include "level/content/bouncy_tarp_data.hpp"
#include "level/content/collider_behaviour_data.hpp"
#include "level/content/collider_level_data.hpp"
#include "level/content/conditioned_data.hpp"
#include "level/content/curve_fixed_jump_data.hpp"
#include "level/content/curve_level_data.hpp"
#include "level/content/curve_pickup_data.hpp"
#include "level/content/data_pass_level_data.hpp"
#include "level/content/data_tag_counted_selector_data.hpp"
#include "level/content/entity_level_data.hpp"
#include "level/content/entity_themed_spawn_data.hpp"
#include "level/content/mirror_data.hpp"
#include "level/content/pickup_spawn_data.hpp"
#include "level/content/probability_data.hpp"
#include "level/content/random_child_spawn_data.hpp"
#include "level/content/random_lane_data.hpp"
#include "level/content/repeater_data.hpp"
#include "level/content/same_index_selector_data.hpp"
#include "level/content/selector_data.hpp"
#include "level/content/themed_spawn.hpp"
#include "level/content/themed_spawn_override.hpp"
#include "level/effects/bounced_effect.hpp"
#include "level/effects/save_chunk_spawned_count_effect.hpp"
#include "level/effects/save_section_spawned_count_effect.hpp"
#include "level/effects/tutorial_step_effect.hpp"
#include "level/sections/composition_section.hpp"
#include "level/sections/endable_sequential_section.hpp"
#include "level/sections/random_section.hpp"
#include "level/sections/sequential_section.hpp"
#include "level/sections/single_section.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::level {

void register_types(plat::TypeRegistry& registry) {
    // The string repeats the class name and is what data files refer to, so renaming a class must
    // leave its string alone unless the data changes with it. A new type needs its declaration
    // included above as well as an entry here.
    registry.component<ChunkSpawnedCountCondition, Condition>("ChunkSpawnedCountCondition");
    registry.component<SectionSpawnedCountCondition, Condition>("SectionSpawnedCountCondition");
    registry.component<SpawnDistanceCondition, Condition>("SpawnDistanceCondition");
    registry.component<ChunkLengthCondition, Condition>("ChunkLengthCondition");
    registry.component<ChunkEnvironmentFlagsCondition, Condition>("ChunkEnvironmentFlagsCondition");
    registry.component<TutorialStepCondition, Condition>("TutorialStepCondition");
    registry.component<BouncedCondition, Condition>("BouncedCondition");
    registry.component<StompedCondition, Condition>("StompedCondition");
    // Effect is the type through which other components hold these: EndableSequentialSection, for
    // one, keeps _ranThroughEffects as handles to Effect.
    registry.component<SaveChunkSpawnedCountEffect, Effect>("SaveChunkSpawnedCountEffect");
    registry.component<SaveSectionSpawnedCountEffect, Effect>("SaveSectionSpawnedCountEffect");
    registry.component<TutorialStepEffect, Effect>("TutorialStepEffect");
    registry.component<BouncedEffect, Effect>("BouncedEffect");
    // Sections go under the section base for LevelChunkData, the same type CompositionSection uses
    // for its child handles. CompositionSection is registered under that base too, so one
    // composition can be the child of another.
    registry.component<SingleSection, BaseSectionOf<LevelChunkData>>("SingleSection");
    registry.component<SequentialSection, BaseSectionOf<LevelChunkData>>("SequentialSection");
    // Names SequentialSection, the class it extends, in place of the section base that the other
    // sections name.
    registry.component<EndableSequentialSection, SequentialSection>("EndableSequentialSection");
    registry.component<RandomSection, BaseSectionOf<LevelChunkData>>("RandomSection");
    // A record, since it is a plain struct held by value in the _levelSections of
    // CompositionSection. The string drops the enclosing class, so another nested struct called
    // SectionPrioritized would ask for the same name.
    registry.record<CompositionSection::SectionPrioritized>("SectionPrioritized");
    registry.component<CompositionSection, BaseSectionOf<LevelChunkData>>("CompositionSection");
    registry.record<SelectorChildren>("SelectorChildren");
    // No base is given here; this entry is itself the base named by the override registered next.
    registry.component<ThemedSpawnOverride>("ThemedSpawnOverride");
    registry.component<UniqueRepeaterThemedSpawnOverride, ThemedSpawnOverride>("UniqueRepeaterThemedSpawnOverride");
    registry.component<ThemedSpawn, BaseLevelData>("ThemedSpawn");
    registry.component<ThemedDataPassedSpawn, ThemedSpawn>("ThemedDataPassedSpawn");
    registry.component<EntityThemedSpawnData, BaseLevelData>("EntityThemedSpawnData");
    registry.component<PickupSpawnData, EntityThemedSpawnData>("PickupSpawnData");
    registry.record<FloatPassData>("FloatPassData");
    registry.component<SelectorData, BaseLevelData>("SelectorData");
    // Lists both SelectorData and BaseLevelData, while other types built on a registered base,
    // such as PickupSpawnData, list that base alone.
    registry.component<SameIndexSelectorData, SelectorData, BaseLevelData>("SameIndexSelectorData");
    // Goes directly under BaseLevelData: despite its name, this entry has no tie to SelectorData.
    registry.component<DataTagCountedSelectorData, BaseLevelData>("DataTagCountedSelectorData");
    registry.component<RepeaterData, BaseLevelData>("RepeaterData");
    registry.component<ProbabilityData, BaseLevelData>("ProbabilityData");
    registry.component<RandomLaneData, BaseLevelData>("RandomLaneData");
    registry.component<RandomChildSpawnData, BaseLevelData>("RandomChildSpawnData");
    registry.component<MirrorData, BaseLevelData>("MirrorData");
    registry.component<DataPassLevelData, BaseLevelData>("DataPassLevelData");
    registry.component<ConditionedData, BaseLevelData>("ConditionedData");
    registry.component<ColliderLevelData, BaseLevelData>("ColliderLevelData");
    registry.component<ColliderBehaviourData, BaseLevelData>("ColliderBehaviourData");
    registry.component<CurveLevelData, BaseLevelData>("CurveLevelData");
    registry.component<CurveFixedJumpData, BaseLevelData>("CurveFixedJumpData");
    registry.component<CurvePickupData, BaseLevelData>("CurvePickupData");
    registry.component<EntityLevelData, BaseLevelData>("EntityLevelData");
    registry.component<BouncyTarpData, BaseLevelData>("BouncyTarpData");
    // The last two entries name no base, like ThemedSpawnOverride.
    registry.component<ArtShuffleChunkChildren>("ArtShuffleChunkChildren");
    registry.component<AdjustRelativeToParent>("AdjustRelativeToParent");
}

}  // namespace zarn::tubeway2::level
