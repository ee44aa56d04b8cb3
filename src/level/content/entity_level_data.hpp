#pragma once

#include <vector>

#include "level/model/content/base_level_data.hpp"
#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// Turns its own object into an entity while it is spawned (through its ConvertToEntity), and
// deletes the entities it made when it despawns.
class EntityLevelData final : public BaseLevelData {
public:
    std::vector<plat::ecs::PackedEntity> _instancesEntities;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    // Entities someone else deleted meanwhile are skipped.
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;
};

}  // namespace zarn::tubeway2
