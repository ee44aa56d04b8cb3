#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// An effect theme: which effect template plays for each effect tag. Its fields come with the
// effects that read them.
class VfxThemeConfig : public plat::Asset {};

}  // namespace zarn::tubeway2
