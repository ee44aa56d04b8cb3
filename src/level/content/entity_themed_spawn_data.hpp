#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/content/themed_instance.hpp"
#include "level/model/content/base_level_data.hpp"
#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// Places a pooled copy of the theme's template for its tag and turns it into an entity. The
// entity's trigger component returns the copy to the pool when the entity goes (collected, or
// deleted at despawn); a copy that cannot become an entity is kept and returned like a plain
// themed copy. Every use of the theme is released at despawn.
class EntityThemedSpawnData : public BaseLevelData {
public:
    struct EntityInstance {
        plat::ecs::PackedEntity Entity;
        ThemedInstance Instance;
    };

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;
    void TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) override;

    // Without a template for the tag the error is logged and nothing spawns, the node included.
    void SpawnFromDataTag(common::DataTag tag, const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                          LevelGenerationComponent& levelGenerationComponent);

    common::DataTag DataTag() const { return _dataTag; }

    common::DataTag _dataTag;
    // Run time: the entities made since the last despawn, in order, with their copies.
    std::vector<EntityInstance> _instancesEntities;
    // Run time: copies without an entity.
    std::vector<ThemedInstance> _instances;

    static void reflect(plat::TypeBuilder<EntityThemedSpawnData>& t);
};

}  // namespace zarn::tubeway2
