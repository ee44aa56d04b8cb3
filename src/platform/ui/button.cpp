/*
 * Sends pointer clicks and clicks from code through the same interactable check before the event
 * is raised.
 */
#include "platform/ui/button.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void Button::click() {
    if (is_interactable()) on_click_.invoke();
}

void Button::on_pointer_click(PointerEventData& /*data*/) { click(); }

void Button::reflect(TypeBuilder<Button>& t) { t.field("onClick", &Button::on_click_); }

}  // namespace plat
