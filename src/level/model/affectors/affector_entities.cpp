/*
 * Deletes entities through packed records, which unpack only while the entity is still the packed
 * one, so a stale or duplicate record is skipped instead of deleting a newcomer.
 */
#include "level/model/affectors/affector_entities.hpp"

#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {

void DeleteAffectorEntity(const plat::ecs::PackedEntityWithWorld& packed) {
    plat::ecs::World* world = nullptr;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    if (packed.unpack(world, entity)) world->del_entity(entity);
}

void DeleteAffectorEntities(std::vector<plat::ecs::PackedEntityWithWorld>& entities) {
    for (const plat::ecs::PackedEntityWithWorld& packed : entities) DeleteAffectorEntity(packed);
    entities.clear();
}

}  // namespace zarn::tubeway2
