#pragma once

#include <cstdint>

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/raycast.hpp"

namespace plat {

class CanvasScaler;
class RectTransform;
class UiModule;
template <class T>
class TypeBuilder;

// The root of a UI tree, drawn as a screen-space overlay: over everything, without a camera.
// Its object's RectTransform covers the screen: centred on it, scaled by the scale factor
// (its CanvasScaler's, else 1), and as large as the screen divided by that factor, so that
// world units below it are screen pixels. The engine's UI module fits it to the screen at the
// start of every frame and when it is enabled.
//
// Draw order: canvases by sort order, then creation order; inside a canvas, depth-first
// pre-order over its hierarchy (later siblings above earlier ones).
class Canvas final : public Component {
public:
    Canvas() = default;
    ~Canvas() override;

    int sort_order() const noexcept { return sort_order_; }
    void set_sort_order(int order) noexcept { sort_order_ = order; }
    float scale_factor() const noexcept { return scale_factor_; }
    // The screen in pixels; for an overlay canvas, the whole screen.
    Rect pixel_rect() const;
    // Null when the object has a plain transform.
    RectTransform* rect_transform() const noexcept;

    // Fits the rectangle to the current screen now.
    void fit_to_screen();

    // Its graphics under a screen point, in draw order (see CanvasHitList).
    void raycast(const Vec2& screen, std::vector<RaycastResult>& out) { hits_.raycast(*this, screen, out); }

    static void reflect(TypeBuilder<Canvas>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    // The object's scaler, found again only when its component list changes: the UI module fits
    // every canvas at the start of every frame.
    CanvasScaler* scaler() const;

    int sort_order_ = 0;
    float scale_factor_ = 1.0f;
    UiModule* module_ = nullptr;
    mutable Handle<CanvasScaler> scaler_;
    // 0: never looked (the object holding this canvas has a stamp above 0).
    mutable std::uint64_t scaler_stamp_ = 0;
    CanvasHitList hits_;
};

}  // namespace plat
