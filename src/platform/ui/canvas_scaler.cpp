/*
 * Works out a canvas's scale from the screen and a reference resolution, and has the canvas fit
 * itself again when the resolution is set or the scaler is switched on or off. The canvas calls
 * back into scale_factor_for during that fit.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/canvas.hpp"

namespace plat {

void CanvasScaler::set_reference_resolution(const Vec2& resolution) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f) || !std::isfinite(resolution.x) ||
        !std::isfinite(resolution.y))
        throw ArgumentOutOfRangeException("resolution", "A reference resolution is positive in both directions.");
    reference_resolution_ = resolution;
    refit();
}

float CanvasScaler::scale_factor_for(float screen_width, float screen_height) const {
    if (!(reference_resolution_.x > 0.0f) || !(reference_resolution_.y > 0.0f) || !(screen_width > 0.0f) ||
        !(screen_height > 0.0f))
        return 1.0f;
    // A 1600 by 900 screen against 800 by 600 gives min(2, 1.5) = 1.5.
    return std::min(screen_width / reference_resolution_.x, screen_height / reference_resolution_.y);
}

void CanvasScaler::refit() {
    if (Canvas* canvas = get_component<Canvas>(); canvas && canvas->is_active_and_enabled()) canvas->fit_to_screen();
}

void CanvasScaler::on_enable() { refit(); }
void CanvasScaler::on_disable() { refit(); }

void CanvasScaler::reflect(TypeBuilder<CanvasScaler>& t) {
    t.field("referenceResolution", &CanvasScaler::reference_resolution_);
}

}  // namespace plat
