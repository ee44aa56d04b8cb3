#pragma once

#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"

namespace zarn::tubeway2 {

// The current engine's layers by id, created on first use and never removed; each engine
// starts with none.
class UIViews {
public:
    // The layer of the handle. A new one is an object named after the handle, stretched over
    // the canvas (creating the UI root if need be); then every layer is re-stacked by weight,
    // the heaviest last (on top), layers of equal weight in creation order.
    static UIView& Get(const UIViewHandle& handle);
    // Every layer unloads the screen; those that do not hold it do nothing.
    static void Unload(const UIScreen& screen);
};

}  // namespace zarn::tubeway2
