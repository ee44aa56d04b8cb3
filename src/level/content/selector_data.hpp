#pragma once

#include <cstdint>
#include <vector>

#include "level/content/selector_children.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2 {

// Spawns one of its weighted children, drawn from the run's list of its id: selectors sharing
// an id share one sequence of draws. Children that are not weighted spawn every time.
class SelectorData : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    // The selected child only; the node and its unweighted children stay as they are.
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;
    void TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) override;
    // The next draw of the list of _id.
    virtual std::int32_t GetSpawnIndex(LevelGenerationComponent& levelGenerationComponent);

    std::vector<SelectorChildren> _weightedChildren;
    bool _noRepeat = false;
    std::int32_t _previewIndex = 0;  // authoring only
    std::int32_t _id = 0;
    plat::Handle<BaseLevelData> _selectedChild;

    static void reflect(plat::TypeBuilder<SelectorData>& t);

protected:
    // Made on first use over (weight, entry index), by whichever selector of the id comes first.
    WeightedLoopedList<std::int32_t>& SelectorList(LevelGenerationComponent& levelGenerationComponent) const;
};

}  // namespace zarn::tubeway2
