#pragma once

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// Authoring aid that level designers place on objects; nothing at run time.
class LevelDataPreview final : public plat::Component {};

}  // namespace zarn::tubeway2
