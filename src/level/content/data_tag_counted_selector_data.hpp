#pragma once

#include <cstdint>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Picks the first child whose tag (tag i names child i) may be spawned again: a tag never
// spawned since the last reset always may; a tag listed in the level's repeated tags may be
// spawned as often as its count at the current speed allows. When none may, every count is
// reset and child 0 is spawned. The choice holds from spawn to despawn, so a repeater above
// spawns the same child at every repetition.
class DataTagCountedSelectorData final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;

    std::int32_t _previewIndex = 0;  // authoring only
    std::vector<common::DataTag> _childrenTags;
    std::int32_t _id = 0;  // read by no operation
    std::int32_t _spawnIndex = -1;

    static void reflect(plat::TypeBuilder<DataTagCountedSelectorData>& t);

private:
    std::int32_t Choose(float trackZ, const LevelGenerationData& levelGenerationData,
                        LevelGenerationComponent& levelGenerationComponent) const;
};

}  // namespace zarn::tubeway2
