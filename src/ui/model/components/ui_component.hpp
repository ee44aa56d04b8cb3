#pragma once

#include <unordered_map>

#include "core/tags/data_tag.hpp"
#include "platform/engine/object.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// On the one UI entity: the registered screens by screen tag. A tag names at most one screen;
// registering again replaces it. Screens are held by weak handle: one destroyed by other
// means reads as gone.
struct UIComponent {
    std::unordered_map<common::DataTag, plat::Handle<UIScreen>> DatatagToScreen;
};

}  // namespace zarn::tubeway2
