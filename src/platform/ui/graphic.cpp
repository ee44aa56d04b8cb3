/*
 * Tells the UI module whenever the set of graphics that can be hit may have changed: on enabling,
 * on disabling and when the raycast flag flips. The module pointer is held only while enabled, so
 * flag changes on a disabled graphic notify nobody.
 */
#include "platform/ui/graphic.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat {

void Graphic::set_raycast_target(bool on) noexcept {
    if (on == raycast_target_) return;
    raycast_target_ = on;
    if (module_) module_->graphics_changed();
}

void Graphic::on_enable() {
    if (Engine* e = engine()) {
        module_ = &UiModule::of(*e);
        module_->graphics_changed();
    }
}

void Graphic::on_disable() {
    if (module_) module_->graphics_changed();
    module_ = nullptr;
}

RectTransform* Graphic::rect_transform() const noexcept { return as_rect_transform(transform()); }

void Graphic::reflect(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycast_target_);
}

}  // namespace plat
