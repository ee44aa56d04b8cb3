/*
 * Sets the rectangle's anchors once from the screen's safe area, measured against the canvas's
 * pixel size or, with no canvas above it, the whole screen.
 */
#include "ui/framework/ui_safe_rect.hpp"

#include "core/log/logs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace zarn::tubeway2 {

void UISafeRect::awake() {
    plat::Engine* e = engine();
    plat::RectTransform* rect = plat::as_rect_transform(transform());
    if (!e || !rect) {
        if (!rect)
            common::Logs::Default().ErrorFormat("UISafeRect on '{0}': the object has no rectangle", owner().name());
        return;
    }
    const plat::Canvas* canvas = owner().get_component_in_parent<plat::Canvas>(true);
    const plat::Rect pixels = canvas ? canvas->pixel_rect()
                                     : plat::Rect{0.0f, 0.0f, static_cast<float>(e->screen().width()),
                                                  static_cast<float>(e->screen().height())};
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes
    // before the divisions below.
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) return;
    const plat::Rect& safe = e->screen().safe_area();
    // On a canvas 2000 pixels high, a safe area from y 100 to 1900 gives anchors of 0.05 and 0.95.
    rect->set_anchor_min(plat::Vec2(safe.x_min() / pixels.width, safe.y_min() / pixels.height));
    rect->set_anchor_max(plat::Vec2(safe.x_max() / pixels.width, safe.y_max() / pixels.height));
}

}  // namespace zarn::tubeway2
