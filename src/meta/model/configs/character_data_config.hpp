#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// One character's data: models, animations and effects. Its fields come with the subsystem that reads them.
class CharacterDataConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
