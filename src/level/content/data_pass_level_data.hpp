#pragma once

#include <vector>

#include "level/content/float_pass_data.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Spawns like the base node; the values it passes are authored data no operation reads yet.
class DataPassLevelData final : public BaseLevelData {
public:
    const std::vector<FloatPassData>& PassedDataTags() const { return _passedDataTags; }

    std::vector<FloatPassData> _passedDataTags;

    static void reflect(plat::TypeBuilder<DataPassLevelData>& t);
};

}  // namespace zarn::tubeway2
