#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The screen references used by start-up and the game states. Its fields come with the subsystem that reads them.
class UIReferencesConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
