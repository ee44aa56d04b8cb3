/*
 * Mirrors a toggle into an animator bool, once on enabling and then through a change listener that
 * on_disable removes.
 */
#include "ui/widgets/slide_toggle_widget.hpp"

#include "platform/base/hash.hpp"

namespace zarn::tubeway2 {

SlideToggleWidget::SlideToggleWidget() : _toggleParam(plat::animator_id("Toggled")) {}

void SlideToggleWidget::on_enable() {
    _toggle = plat::Handle<plat::Toggle>(get_component<plat::Toggle>());
    _animator = plat::Handle<plat::Animator>(get_component<plat::Animator>());
    plat::Toggle* toggle = _toggle.try_get();
    if (!toggle) return;
    // The listener hears later changes only, so the present state is written here first.
    if (plat::Animator* animator = _animator.try_get()) animator->set_bool(_toggleParam, toggle->is_on());
    // The listener holds a weak handle, so it does nothing once this widget is gone.
    const plat::Handle<SlideToggleWidget> self(this);
    _listener = toggle->on_value_changed().add_listener([self](bool on) {
        const SlideToggleWidget* widget = self.try_get();
        if (plat::Animator* animator = widget ? widget->_animator.try_get() : nullptr)
            animator->set_bool(widget->_toggleParam, on);
    });
}

void SlideToggleWidget::on_disable() {
    // Must run before _toggle is reset, which is the way to the event.
    if (plat::Toggle* toggle = _toggle.try_get()) toggle->on_value_changed().remove_listener(_listener);
    _listener = 0;
    _toggle.reset();
    _animator.reset();
}

}  // namespace zarn::tubeway2
