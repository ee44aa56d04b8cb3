#pragma once

#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/components/float_pass_data_old.hpp"

namespace zarn::runner {

// Spawns like the base kind and keeps the pairs a data-passing spawn hands it.
class DataPassLevelComponent_Old : public BaseLevelComponent_Old {
public:
    std::vector<FloatPassData_Old> PassedDataTags;

    static void reflect(plat::TypeBuilder<DataPassLevelComponent_Old>& t);
};

}  // namespace zarn::runner
