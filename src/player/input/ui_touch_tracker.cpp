/*
 * Supplies the base tracker with its surroundings: the engine's clock is passed in with each
 * touch, while coordinates and the UI test reach UIRoot through the overrides that the base calls
 * back.
 */
#include "player/input/ui_touch_tracker.hpp"

#include "platform/engine/engine.hpp"
#include "ui/model/ui_root.hpp"

namespace zarn::tubeway2 {

bool UITouchTracker::OnTouch(const plat::Touch& touch, TouchGesture& gesture) {
    const auto now = static_cast<float>(plat::Engine::current().time().realtime_since_startup);
    return TouchTracker::OnTouch(touch, now, gesture);
}

plat::Vec2 UITouchTracker::ProjectCoordinate(const plat::Vec2& p) const { return UIRoot::ProjectScreenCoordinate(p); }

bool UITouchTracker::IsOverUI(int fingerId) const { return UIRoot::IsPointerOverUI(fingerId); }

}  // namespace zarn::tubeway2
