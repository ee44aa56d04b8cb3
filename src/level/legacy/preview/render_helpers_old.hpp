#pragma once

#include "presentation/model/preview/render_helpers.hpp"

namespace zarn::runner {

// The legacy library's name for the game's template preview drawing: one implementation.
using RenderHelpers_Old = tubeway2::RenderHelpers;

}  // namespace zarn::runner
