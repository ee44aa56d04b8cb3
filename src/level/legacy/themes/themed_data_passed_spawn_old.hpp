#pragma once

#include <vector>

#include "level/legacy/components/float_pass_data_old.hpp"
#include "level/legacy/themes/themed_spawn_old.hpp"

namespace zarn::runner {

// A themed spawn that hands its pairs to the copy's data-pass component once the copy's tree has
// spawned.
class ThemedDataPassedSpawn_Old : public ThemedSpawn_Old {
public:
    std::vector<FloatPassData_Old> _floatPassedData;

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<ThemedDataPassedSpawn_Old>& t);
};

}  // namespace zarn::runner
