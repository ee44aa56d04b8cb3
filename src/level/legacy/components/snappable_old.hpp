#pragma once

#include "core/engine/snappable.hpp"

namespace zarn::runner {

// The legacy library's name for the game's snapping aid: how authoring tools snap an object;
// nothing at run time.
class Snappable_Old final : public common::Snappable {};

}  // namespace zarn::runner
