#pragma once

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Marks a collider's object as level content; spawns like the base node.
class ColliderLevelData final : public BaseLevelData {};

}  // namespace zarn::tubeway2
