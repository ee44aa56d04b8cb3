#pragma once

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Spawns like the base kind with a keyed chance; otherwise its object is left as it was.
class ProbabilityLevelComponent_Old : public BaseLevelComponent_Old {
public:
    float _probablity = 1.0f;

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<ProbabilityLevelComponent_Old>& t);
};

}  // namespace zarn::runner
