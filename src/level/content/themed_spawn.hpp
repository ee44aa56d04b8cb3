#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/content/float_pass_data.hpp"
#include "level/content/themed_instance.hpp"
#include "level/content/themed_spawn_override.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Places one pooled copy of the active theme's template for its tag per spawn, under itself
// at the offset; the node and its children spawn whether or not the theme has the template.
// Despawning returns every copy and releases its use of the theme.
class ThemedSpawn : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;
    void TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) override;

    // The authored tag, replaced by the last override that applies.
    common::DataTag GetSpawnDataTag() const;
    common::DataTag DataTag() const { return _dataTag; }

    common::DataTag _dataTag;
    std::vector<plat::Handle<ThemedSpawnOverride>> _override;
    // Run time: the copies placed since the last despawn.
    std::vector<ThemedInstance> _instances;

    static void reflect(plat::TypeBuilder<ThemedSpawn>& t);
};

// A themed spawn carrying float data for authoring; it spawns as a themed spawn.
class ThemedDataPassedSpawn : public ThemedSpawn {
public:
    std::vector<FloatPassData> _floatPassedData;

    static void reflect(plat::TypeBuilder<ThemedDataPassedSpawn>& t);
};

}  // namespace zarn::tubeway2
