#pragma once

#include <cstdint>

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Spawns one child: the forced one, else the nearest repeater's override, else the repeater's
// shared pick, else a keyed draw.
class RandomChildSpawnComponent_Old : public BaseLevelComponent_Old {
public:
    std::int32_t _forceSpawnIndex = -1;

    // LevelDesignException, naming the object, without children.
    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<RandomChildSpawnComponent_Old>& t);
};

}  // namespace zarn::runner
