/*
 * Spawns a content node whose own object may also become an ECS entity. Spawn converts the object
 * first, then configures its push event, then runs the base spawn. Packed handles gather in
 * _instancesEntities until Despawn deletes those still alive.
 */
#include "level/content/entity_level_data.hpp"

#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/triggers/push_event.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {

void EntityLevelData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                            LevelGenerationComponent& levelGenerationComponent) {
    if (const ConvertToEntity* convert = get_component<ConvertToEntity>()) {
        plat::ecs::World& world = GenerationWorldFor(levelGenerationData, *this);
        // Recorded before anything below can throw, so a despawn after a failed spawn still finds
        // the entity.
        _instancesEntities.push_back(world.pack(convert->Convert(world, levelGenerationComponent.Pool)));
    }
    if (PushEvent* pushEvent = get_component<PushEvent>()) {
        if (!levelGenerationData.SharedData)
            throw plat::InvalidOperationException("The level generation has no shared data for " + owner().name());
        pushEvent->Configure(*levelGenerationData.SharedData);
    }
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void EntityLevelData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Despawn(world, levelGenerationComponent);
    for (const plat::ecs::PackedEntity& packed : _instancesEntities) {
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        // The destroyed check comes first, so a handle is never unpacked against a world that is
        // gone.
        if (!world.is_destroyed() && packed.unpack(world, entity)) world.del_entity(entity);
    }
    // Emptied so that the next despawn starts with only the entities made after this one.
    _instancesEntities.clear();
}

}  // namespace zarn::tubeway2
