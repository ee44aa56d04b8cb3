#pragma once

#include <cstdint>

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Spawns like the base node; its field is authored data only.
class RandomChildSpawnData final : public BaseLevelData {
public:
    std::int32_t _forceSpawnIndex = -1;  // read by no operation

    static void reflect(plat::TypeBuilder<RandomChildSpawnData>& t);
};

}  // namespace zarn::tubeway2
