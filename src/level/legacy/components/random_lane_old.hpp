#pragma once

#include <cstdint>
#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Moves its object to a keyed lane (3 units per lane along x from where it was first found),
// then spawns like the base kind; with _noRepeat each lane is used once before the list
// refills. The place found first and the lanes left survive a despawn.
class RandomLane_Old : public BaseLevelComponent_Old {
public:
    static constexpr float kLaneWidth = 3.0f;

    std::vector<std::int32_t> _lanes;
    bool _noRepeat = false;

    // LevelDesignException, naming the object, without lanes.
    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<RandomLane_Old>& t);

private:
    plat::Vec3 _cachedLocalPosition{0.0f, 0.0f, -1.0f};  // not yet cached while z is negative
    std::vector<std::int32_t> _currentLanes;
};

}  // namespace zarn::runner
