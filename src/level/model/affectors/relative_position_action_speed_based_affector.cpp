/*
 * Arms a position trigger at a level node, either from an affector or from a component provider.
 * The affector creates an entity in Spawn(), copies its authored settings into the component and
 * remembers the entity, so that Despawn() can delete it. The provider fills the same component
 * during conversion. Both take the trigger point from the object's world z at that moment, so the
 * object must already stand in its final place.
 */
#include "level/model/affectors/relative_position_action_speed_based_affector.hpp"

#include "level/model/affectors/affector_entities.hpp"
#include "level/model/affectors/relative_position_action_speed_based_component.hpp"
#include "level/model/affectors/relative_position_action_speed_based_component_provider.hpp"
#include "level/model/generation_requirements.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void RelativePositionActionSpeedBasedAffector::Spawn(const plat::Vec3&, const LevelGenerationData& levelGenerationData,
                                                     LevelGenerationComponent&) {
    // The base Spawn is not called here, so the node is shown directly.
    Show();
    plat::ecs::World& world = GenerationWorldFor(levelGenerationData, *this);
    const plat::ecs::Entity entity = world.new_entity();
    RelativePositionActionSpeedBasedComponent& component =
        world.pool<RelativePositionActionSpeedBasedComponent>().add(entity);
    component.MaxSpeedRelativePosition = _maxSpeedRelativePosition;
    component.MinSpeedRelativePosition = _minSpeedRelativePosition;
    component.OnPositionReached = _onPositionReached;
    // The offset argument is ignored: the node's own world position counts. A node at z 500 with
    // the default distances stores 500, 70 and 110. Moving the node afterwards does not move the
    // trigger.
    component.PositionZ = transform().position().z;
    component.DontDeleteAfterInvoking = false;
    _packedEntities.push_back(world.pack_with_world(entity));
}

void RelativePositionActionSpeedBasedAffector::Despawn(plat::ecs::World& world,
                                                       LevelGenerationComponent& levelGenerationComponent) {
    // The trigger entities go before the base class despawns the node. They are found through the
    // packed list; the world argument is only handed to the base.
    DeleteAffectorEntities(_packedEntities);
    BaseLevelData::Despawn(world, levelGenerationComponent);
}

void RelativePositionActionSpeedBasedComponentProvider::Convert(plat::ecs::Entity entity, plat::ecs::World& world,
                                                                const std::shared_ptr<Pool>& spawnPool) {
    // Written before the base conversion runs, so the object's world z replaces any PositionZ
    // authored in the value.
    Value().PositionZ = transform().position().z;
    MonoProvider::Convert(entity, world, spawnPool);
}

void RelativePositionActionSpeedBasedComponent::reflect(
    plat::TypeBuilder<RelativePositionActionSpeedBasedComponent>& t) {
    t.field("MinSpeedRelativePosition", &RelativePositionActionSpeedBasedComponent::MinSpeedRelativePosition)
        .field("MaxSpeedRelativePosition", &RelativePositionActionSpeedBasedComponent::MaxSpeedRelativePosition)
        .field("OnPositionReached", &RelativePositionActionSpeedBasedComponent::OnPositionReached)
        .field("PositionZ", &RelativePositionActionSpeedBasedComponent::PositionZ)
        .field("DontDeleteAfterInvoking", &RelativePositionActionSpeedBasedComponent::DontDeleteAfterInvoking);
}

void RelativePositionActionSpeedBasedAffector::reflect(plat::TypeBuilder<RelativePositionActionSpeedBasedAffector>& t) {
    t.field("_minSpeedRelativePosition", &RelativePositionActionSpeedBasedAffector::_minSpeedRelativePosition)
        .field("_maxSpeedRelativePosition", &RelativePositionActionSpeedBasedAffector::_maxSpeedRelativePosition)
        .field("_onPositionReached", &RelativePositionActionSpeedBasedAffector::_onPositionReached);
}

}  // namespace zarn::tubeway2
