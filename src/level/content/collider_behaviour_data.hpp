#pragma once

#include <vector>

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Spawns like the base node; its lists are authored data no operation reads.
class ColliderBehaviourData final : public BaseLevelData {
public:
    std::vector<plat::Handle<plat::Object>> _conditions;
    std::vector<plat::Handle<plat::Object>> _effects;

    static void reflect(plat::TypeBuilder<ColliderBehaviourData>& t);
};

}  // namespace zarn::tubeway2
