#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The roster of playable characters and their data. Its fields come with the subsystem that reads them.
class CharactersDataConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
