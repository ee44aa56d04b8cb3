/*
 * Keeps a canvas's rectangle matched to the screen and the canvas registered with the UI module
 * while it is enabled. on_enable stores the module pointer, through which on_disable or the
 * destructor unregisters; fit_to_screen takes the scale from the cached scaler and writes it to
 * the RectTransform.
 */
#include "platform/ui/canvas.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat {

Canvas::~Canvas() {
    // on_disable clears the pointer, so this acts only for a canvas destroyed while still
    // registered.
    if (module_) module_->remove(*this);
}

Rect Canvas::pixel_rect() const {
    Engine* e = engine();
    if (!e) return Rect{};
    return Rect{0.0f, 0.0f, static_cast<float>(e->screen().width()), static_cast<float>(e->screen().height())};
}

RectTransform* Canvas::rect_transform() const noexcept { return as_rect_transform(transform()); }

CanvasScaler* Canvas::scaler() const {
    const std::uint64_t stamp = owner().components_stamp();
    // A missing scaler is remembered as well, and not searched for again until the stamp changes.
    if (stamp != scaler_stamp_) {
        scaler_ = get_component<CanvasScaler>();
        scaler_stamp_ = stamp;
    }
    return scaler_.try_get();
}

void Canvas::fit_to_screen() {
    Engine* e = engine();
    if (!e) return;
    const auto w = static_cast<float>(e->screen().width());
    const auto h = static_cast<float>(e->screen().height());
    const CanvasScaler* scaler = this->scaler();
    // A disabled scaler counts as none.
    const float scale = scaler && scaler->is_active_and_enabled() ? scaler->scale_factor_for(w, h) : 1.0f;
    scale_factor_ = scale;
    RectTransform* rect = rect_transform();
    if (!rect) return;
    // A 1920 by 1080 screen at scale 1.5 gives a size of 1280 by 720, centred at (960, 540).
    const Vec2 size(w / scale, h / scale);
    // Only what changed, so that an unchanged canvas keeps its change stamp.
    if (rect->anchor_min() != Vec2(0.0f)) rect->set_anchor_min(Vec2(0.0f));
    if (rect->anchor_max() != Vec2(0.0f)) rect->set_anchor_max(Vec2(0.0f));
    if (rect->pivot() != Vec2(0.5f)) rect->set_pivot(Vec2(0.5f));
    if (rect->size_delta() != size) rect->set_size_delta(size);
    if (rect->anchored_position() != Vec2(w * 0.5f, h * 0.5f)) rect->set_anchored_position(Vec2(w * 0.5f, h * 0.5f));
    if (rect->local_scale() != Vec3(scale)) rect->set_local_scale(Vec3(scale));
}

void Canvas::on_enable() {
    if (Engine* e = engine()) {
        module_ = &UiModule::of(*e);
        module_->add(*this);
        // Fits at once, so the rectangle is right before the next frame's fit.
        fit_to_screen();
    }
}

void Canvas::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

void Canvas::reflect(TypeBuilder<Canvas>& t) { t.field("sortingOrder", &Canvas::sort_order_); }

}  // namespace plat
