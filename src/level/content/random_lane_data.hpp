#pragma once

#include <cstdint>
#include <vector>

#include "level/content/i_idable.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2 {

// Moves itself to a lane drawn from the run's list of its id (lanes of equal weight), measured
// from where it was authored, then spawns its subtree.
class RandomLaneData final : public BaseLevelData, public IIdable {
public:
    static constexpr float LaneWidth = 3.0f;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    std::int32_t Id() const override { return _id; }
    void GenerateId() override;

    std::vector<std::int32_t> _lanes;
    bool _noRepeat = false;
    std::int32_t _id = 0;
    // The authored local position, captured at the first spawn.
    plat::Vec3 _cachedLocalPosition{0.0f, 0.0f, -1.0f};
    bool _positionCached = false;

    static void reflect(plat::TypeBuilder<RandomLaneData>& t);

private:
    WeightedLoopedList<std::int32_t>& LaneList(LevelGenerationComponent& levelGenerationComponent) const;
};

}  // namespace zarn::tubeway2
