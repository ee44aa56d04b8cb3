/*
 * Creates one entity per spawn that points at the affector's authored events, and deletes it on
 * despawn. The component holds no copy of the events, so the affector must be alive while they are
 * read, which the Affector handle lets a reader check. _packedEntities carries the entity from
 * Spawn to Despawn.
 */
#include "level/model/affectors/condition_based_affector.hpp"

#include "level/model/affectors/affector_entities.hpp"
#include "level/model/affectors/condition_based_component.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_data.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ConditionBasedAffector::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                                   LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
    Show();
    plat::ecs::World& world = GenerationWorldFor(levelGenerationData, *this);
    const plat::ecs::Entity entity = world.new_entity();
    ConditionBasedComponent& component = world.pool<ConditionBasedComponent>().add(entity);
    // -1 matches no event index, so a respawn starts with nothing fired.
    component.LastSucceeded = -1;
    component.ConditionedEvents = &_conditionedEvents;
    component.Affector = plat::Handle<plat::Component>(this);
    _packedEntities.push_back(world.pack_with_world(entity));
}

void ConditionBasedAffector::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    // The entities go before the base despawn, so none still points at these events once the
    // content is taken down.
    DeleteAffectorEntities(_packedEntities);
    BaseLevelData::Despawn(world, levelGenerationComponent);
}

void ConditionedEvent::reflect(plat::TypeBuilder<ConditionedEvent>& t) {
    t.field("Conditions", &ConditionedEvent::Conditions).field("OnCondition", &ConditionedEvent::OnCondition);
}

void ConditionBasedAffector::reflect(plat::TypeBuilder<ConditionBasedAffector>& t) {
    t.field("_conditionedEvents", &ConditionBasedAffector::_conditionedEvents);
}

}  // namespace zarn::tubeway2
