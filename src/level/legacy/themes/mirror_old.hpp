#pragma once

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Mirrors its content left to right with a keyed chance, chosen anew at every spawn.
class Mirror_Old : public BaseLevelComponent_Old {
public:
    float _probability = 0.5f;
    bool _mirrorPreview = false;

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<Mirror_Old>& t);
};

}  // namespace zarn::runner
