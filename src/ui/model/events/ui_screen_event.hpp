#pragma once

#include <memory>

#include "core/tags/data_tag.hpp"
#include "ui/model/events/context.hpp"

namespace zarn::tubeway2 {

// Opens (shows) or closes (hides) the screen registered under ScreenTag; pushed into the UI
// entity's screen-event buffer and applied by the UI system.
struct UIScreenEvent {
    common::DataTag ScreenTag{};
    std::shared_ptr<tubeway2::Context> Context;
    bool Open = false;
};

}  // namespace zarn::tubeway2
