/*
 * Flips the switch on a click and reports changes of its value to listeners.
 */
#include "platform/ui/toggle.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Toggle::set_is_on(bool on) {
    if (on == is_on_) return;
    // Stored before the event, so listeners reading is_on() get the new value.
    is_on_ = on;
    on_value_changed_.invoke(on);
}

void Toggle::on_pointer_click(PointerEventData& /*data*/) {
    if (is_interactable()) set_is_on(!is_on_);
}

void Toggle::reflect(TypeBuilder<Toggle>& t) {
    t.field("isOn", &Toggle::is_on_).field("onValueChanged", &Toggle::on_value_changed_);
}

}  // namespace plat
