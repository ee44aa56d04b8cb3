#pragma once

#include "core/tags/data_tag.hpp"

namespace zarn::tubeway2 {

// A screen was shown.
struct UIScreenShownEvent {
    common::DataTag ScreenTag{};
};

}  // namespace zarn::tubeway2
