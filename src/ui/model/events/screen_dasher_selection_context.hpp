#pragma once

#include "ui/model/events/context.hpp"

namespace zarn::tubeway2 {

// Opens the character collection, which prepares itself and then activates.
class ScreenDasherSelectionContext final : public Context {};

}  // namespace zarn::tubeway2
