#pragma once

#include <cstdint>

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Spawns each child _repetitions times, each time _offset further on. Unless its children may
// randomise independently, a random child below it picks one child for all repetitions.
class RepeaterLevelComponent_Old : public BaseLevelComponent_Old {
public:
    std::int32_t _repetitions = 1;
    bool _allowIndependentlyRandomizedChildren = false;
    std::int32_t _overrideRandomizedChildrenIndex = -1;
    plat::Vec3 _offset{0.0f};

    std::int32_t RandomChildIndex = -1;
    bool UseRandomChildIndex = false;

    std::int32_t OverrideRandomizedChildrenIndex() const { return _overrideRandomizedChildrenIndex; }

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<RepeaterLevelComponent_Old>& t);
};

}  // namespace zarn::runner
